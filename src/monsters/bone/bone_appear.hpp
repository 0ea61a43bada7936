// The dormant form of a monster that digs or breaks out of the scenery: once woken it plays its dig-out (or
// crumbling) animation and puts its monster in its place.
#pragma once
#include "runtime/instance.hpp"

struct bone_appear : rt::Instance {
    enum Timers { wake = 0 };
    enum Operations { spawn_op = 0 };

    rt::Class bone_spawn; ///< what it becomes; with none it only vanishes
    double hp = -1;       ///< above 0: the hit points its monster starts with
    int frame = 0;        ///< unpaused ticks since waking; a child may start further on
    int frame_speed = 5;  ///< ticks per image
    bool particles_on = true;

    bone_appear();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void spawn();

private:
    void dig_out();
    void burst();
};

/// The gargoyle's dormant statue: it crumbles into a gargoyle.
struct gargoyle_inactive : bone_appear {
    gargoyle_inactive();
    void on_create() override;
};
