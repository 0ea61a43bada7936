// Shuttle timers: each sends the moving platform under it back and forth, one leg every `time` steps.
#pragma once
#include "runtime/world.hpp"

struct platform_moving;

/// Sideways: `x_shift` px at top speed `x_speed`, the way reversed after every leg.
struct platform_move_h : rt::Instance {
    enum Timers { next_leg = 0 };
    rt::Ref<platform_moving> wall;
    double x_speed = 0.5, x_shift = 144;
    int time = 420;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

/// Up and down: `y_shift` px down (negative up) at top speed `y_speed`.
struct platform_move_v : rt::Instance {
    enum Timers { next_leg = 0 };
    rt::Ref<platform_moving> wall;
    double y_speed = 0.5, y_shift = 144;
    int time = 420;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};
