// The parasite: a small crawler of the toxic and street levels. It digs itself out near the hero, creeps about
// in short walks and pauses, hops onto platforms and along ladders, swipes at a hero it touches and lashes a long
// tongue at one a short way ahead. A dead cultist host lets one loose.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

struct parasite : monster {
    enum State {
        idle = 0,
        walking = moving_state,
        turning = monster::turning,
        hopping_up = moving_up,
        hopping_down = moving_down,
        tongue_attack = attacking,
        swipe = second_attack
    };

    int jump_cd = 0, jump_cd_max = 180;
    int state_delay = 12;
    int idle_walk_timer = 30, idle_walk_timer_max = 240;
    bool jump_side = false;
    bool tongue = false;
    double tongue_x = 0, tongue_y = 0;
    double tongue_x_start = 0, tongue_y_start = 0;
    double tongue_x_delta = 0, tongue_y_delta = 0;
    int tongue_steps = 6, tongue_step = 0;
    int tongue_delay_max = 10, tongue_delay_current = 0;

    parasite();
    void on_create() override;
    void on_draw() override;
    void take_damage() override;
    void count() override;
    void act() override;

    void walk();
    void stand();
    void hop_up();
    void hop_down();
    void lash();
    void claw();
    bool turn_rule();
    bool tongue_trigger() const;
    void tongue_setup(double root_ahead);
    bool hero_ahead() const;
    void land();
};

/// The patch of ground a parasite digs itself out of, by itself when the hero comes near or on a level's cue.
struct parasite_appear0 : monster_appear {
    double arise_distance = 148;
    int arise_speed = 12;
    bool auto_rise = true;

    parasite_appear0();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
};
