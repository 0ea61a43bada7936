// The big cultist: a hulking brute with a short, heavy punch, and a leap across the floor onto a hero who keeps
// his distance that ends in a two-fisted slam. It can also break in through a door.
#pragma once
#include "combat/elite_effects.hpp"
#include "monsters/cultist/cultist.hpp"

struct cultist3 : cultist {
    enum State { leaping = second_attack };
    enum LeapDir { leap_up = 1, leap_level = 2, leap_down = 3 };

    int attack_dir = leap_level;
    int attack_jump_speed = 20; // steps of flight
    double attack_jump_distance = 0;
    double jump_start = 0;

    cultist3();
    void on_create() override;
    void count() override;
    const cultist_traits& traits() const override;
    void decide() override;
    void attack() override;
    void act_other() override;

private:
    bool leap_check();
    void leap();
};

struct cultist3_appear0 : monster_appear {};

/// The big cultist bursting through a door: shown at once, the door splinters as it wakes, and the cultist it
/// makes first turns to face the hero; the door behind it is usable from then on.
struct cultist3_appear1 : monster_appear {
    cultist3_appear1();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
};

struct cultist3_corpse : human_corpse_big {
    cultist3_corpse();
};
