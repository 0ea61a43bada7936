// The dormant form of a monster that climbs or breaks out of the scenery: once woken it plays its dig-out (or
// crumbling) animation, one image every five unpaused steps, and then puts its monster in its place.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

struct bone_appear : rt::Instance {
    enum Timers { waking = 0 };
    enum Operations { spawn_op = 0 };
    rt::Class bone_spawn;
    double hp = -1; // above 0: the monster starts with this many hit points
    int frame = 0;
    int frame_speed = 5;
    bool particles_on = true;

    bone_appear();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    /// Puts the monster in its place at once and goes.
    void spawn();
};
