// The vampire lord's entrance: sixteen bats stream in from above and from the sides, launched in pairs so that
// all of them reach the spot at once, and where they meet, the vampire lord takes shape.
#pragma once
#include "runtime/instance.hpp"

inline const rt::Sprite spr_elite_vamp_bat_palette{"spr_elite_vamp_bat_palette"};

struct elite_vamp_appear_control : rt::Instance {
    enum Timers { launch = 0, clear_away = 1 };
    int bats_start = 16, bats = 16, bats_summoned = 0;
    int bat_time = 720, bat_delay = 22;
    double bat_y = 272, bat_x = 304;

    elite_vamp_appear_control();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    /// A bat reaches the spot; with the sixteenth the lord appears.
    void arrive();
    double spot_x() const { return x + 8; }
};

struct elite_vamp_bat_appear : rt::Instance {
    enum Timers { set_off = 0, flutter = 1 };
    int bat_time = 720;
    double my_speed = 0;
    bool activator = true;
    double heading = 0;
    rt::Ref<elite_vamp_appear_control> control;

    elite_vamp_bat_appear();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
};
