// The weather of the mansion's third floor: the attic seen through its own parallax, its round window lit by
// lightning now and then, and the storm sky over the open roofs, raining around the view and flashing the
// whole screen.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct mansion3_bg_attic : rt::Instance {
    enum Timers { rain_frame = 0 };
    static constexpr double x_min = 64;
    static constexpr int rain_speed = 5;

    double x_max = 0;
    int rain = 0, loops = 0, loop_target = 6;

    mansion3_bg_attic();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// Where the main picture stands for a view whose left edge is `view_left`.
    double main_x(double view_left) const;
};

struct mansion3_sky_bg1 : rt::Instance {
    static constexpr int interval_limit = 600;

    rt::PartEmitter emitter;
    int counter = 0;
    int interval = 30;

    mansion3_sky_bg1();
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_clean_up() override;
    void on_draw() override;
    /// The hero is under this sky: only then does it rain.
    bool hero_inside_band(double hero_y) const;
};
