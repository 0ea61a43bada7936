// The basic cultist, met in every region: it shuffles along its floor, turns at walls, ledges and toward the
// hero, climbs ladders toward the floor the hero last stood on, stops to worship at a totem and punches.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_zombie_punch{"snd_zombie_punch"};
inline const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};

struct cultist1 : monster {
    enum State { worshipping = 0, walking = 1, turning = 2, climbing_up = 3, climbing_down = 4, punching = 5 };

    double ladder_cd = 300, ladder_cd_max = 300;
    double chase_cd = 0, chase_cd_max = 120;
    int climb_speed = 4;
    double player_grounded_y = 0;
    /// What it worships at: anything with worship points.
    rt::Ref<> totem;

    cultist1();
    void on_create() override;
    void count() override;
    void act() override;

private:
    void walk();
    bool look_for_totem();
    bool climb_toward_hero();
    void climb(int dy);
    void punch();
    void worship();
    double feet() const { return box().bottom; }
};

/// The marker a cultist appears from.
struct cultist1_appear0 : monster_appear {};

/// The body a slain cultist leaves: a human corpse in the cultist's robe.
struct cultist_corpse : human_corpse {
    cultist_corpse();
};
