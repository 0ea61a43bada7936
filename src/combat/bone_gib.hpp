// A bone shard thrown by a broken bone pile or a skeleton: it falls faster and faster, glances off permanent
// walls sideways and comes to rest on permanent ground, leaving a splat there.
#pragma once
#include "combat/gore.hpp"

struct bone_gib : gib_piece {
    enum Timers { vanish = 0 };
    static constexpr double fall_max = 3, fall_gain = 0.15, bounce = -0.75;
    static constexpr int life = 120;

    bone_gib();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void rest();
};
