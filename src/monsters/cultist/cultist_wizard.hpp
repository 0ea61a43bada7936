// The cultist wizard of the mountains: it stands in thought and wanders, keeps its distance once near the hero,
// and every 360 steps calls a volley of falling icicles down on the hero's head. As an elementalist it cycles
// lightning, fire and ice, and each volley is longer than the last.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <array>

inline const rt::Sound snd_cultist_wizard_cast{"snd_cultist_wizard_cast"};

struct cultist_wizard : monster {
    enum State { standing = 0, walking = moving_state, turning = monster::turning, casting = attacking };

    int state_cd = 20;
    int frame_speed = 40; // steps per image: 40 standing, 8 walking
    double chase_x = 240;
    double attack_x_spread = 12, attack_y = 86;
    int fireballs_max = 8, fireballs = 8;
    int fireball_cd_max = 28, fireball_cd = 0;
    rt::Class fireball_projectile;
    /// The elementalist's shots, in the order its casts take them.
    std::array<rt::Class, 3> projectile_array;

    cultist_wizard();
    void on_create() override;
    void act() override;
    void elementalist_setup() override;
    void elementalist_next() override;

private:
    void stand_or_walk();
    void turn();
    void cast();
    void stand_for(int steps);
};

struct cultist_wizard_appear0 : monster_appear {};

struct cultist_wizard_corpse : human_corpse {
    cultist_wizard_corpse();
};
