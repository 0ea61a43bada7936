// What an elite carries besides the fields of every monster: the sign's clock, its aura and the fields of
// the thirteen kinds. Every monster has them, so that any kind can be made elite by a marker.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

struct elite_fields {
    int elite_sign_i = 0; // 0 to 59: the sign blinks every 4 steps and bobs at 31
    rt::PartEmitter elite_se1;
    rt::PartType elite_particle;
    double elite_particle_amount = 0; // per step; -k for one with a chance of 1 in k

    // 1 fire
    int fire_stack = 0;
    bool exploder = false;
    // 2 armour
    int shield_cd = 0, shield_cd_max = 60, shield_cd_max_max = 150, shield_n = -1, shield_number = 4;
    std::array<rt::Ref<>, 4> shield_array;
    // 3 lightning
    int shock_cd = 0, shock_cd_max = 150;
    int shock_speed = 3; // steps per picture of the strike's charge
    double shock_distance = 72;
    // 4 and 10 spike
    rt::Ref<> spike_control;
    int attack_se_cd = 0, attack_se_cd_max = 120;
    // 5 bomb
    int bomb_timer = 0, bomb_timer_activate = 128;
    bool homing_bomb = false;
    // 6 phantom
    int fantom_step = 0, fantom_reveal = 30;
    // 7 blood
    rt::Ref<> blood_cloud;
    // 8 stone
    int frame_slow = 0, frame_slow_limit = 2;
    // 9 vampire lord (and the healers of other kinds)
    int heal_cd = 0, heal_cd_max = 0;
    // 12 clone
    int clones = 4, clone_cd_max = 300, clone_cd = 240;
    std::array<rt::Ref<>, 4> clone;
    rt::Class clone_spawn; // the marker a clone comes from; kinds that can be cloned set it
    // 13 elementalist
    int projectile_n = 0;
};
