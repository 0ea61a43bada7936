// The wyvern: a winged snake that may perch on a ledge, takes off when the hero comes near or hits it, floats
// after him, turns in the air and spits arcing acid at a hero ahead. Knocked down to its last hit point it drops
// to the ground and spits from there.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_wyvern_windup{"snd_wyvern_windup"};
inline const rt::Sound snd_wyvern_spit{"snd_wyvern_spit"};
inline const rt::Sound snd_wyvern_crumble{"snd_wyvern_crumble"};

struct wyvern : monster {
    enum State {
        perched = 0,
        flying = moving_state,
        turning_round = turning,
        falling = 4,
        spitting = attacking,
        perched_spit = second_attack
    };

    double my_speed = 0.3;
    double hp_threshold = 1;
    double fall_speed = 1;
    double chase_cd = 30, chase_cd_max = 60;
    double turn_cd = 0, turn_cd_max = 90;
    rt::Class projectile;
    double projectile_h_speed = 0.1;
    double projectile_v_speed = -0.2;

    wyvern();
    void on_create() override;
    void on_step() override;
    void count() override;
    void act() override;
    float_chase_rules chase_rules() const;

private:
    void fly();
    void spit(int rest_state, int spread_lo);
    void fall();
    void perch();
    bool hero_in_range() const;
};

struct wyvern_appear0 : monster_appear {
    wyvern_appear0();
};

/// A stone statue of a wyvern that an arena wakes: it crumbles into a stone elite.
struct wyvern_appear1 : monster_appear {
    wyvern_appear1();
    void on_create() override;
    void on_destroy() override;
    void on_draw() override;
};
