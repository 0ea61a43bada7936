// The spider: a floating crawler that idles and scuttles in turn, aiming at the hero every third of a second with
// a little spread, sliding along walls toward the hero's side. Stacked spiders push each other apart. It hurts by
// touch.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <algorithm>

struct spider1 : monster {
    enum State { idle = 0, moving = moving_state };
    enum Timers { unbump = 0 };
    int idle_cd = 90;
    int move_cd = 120;
    double speed_mult = 0.8;
    double move_dir_random = 20;
    double chase_cd_max = 20;
    bool bumped = false;

    spider1();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

    /// Lets a dropped spider idle only what is left of its pause after `done` steps of it.
    void idle_already(int done) { state_counter = done; }
    /// Brings its next idle pause 60 steps nearer (never to its first step): the lower of two stacked spiders.
    void hurry_on() { state_counter = std::max(1, state_counter - 60); }

private:
    void scuttle();
    void aim();
    void bump_others();
};

/// A spider marker that wakes by itself once the hero comes near in plain sight.
struct spider1_appear0 : monster_appear {
    enum Timers { look_around = 4 };
    bool auto_spawn = true;
    double spawn_distance = 128;
    void on_create() override;
    void on_timer(int n) override;
};
