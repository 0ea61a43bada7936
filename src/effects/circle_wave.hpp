// A ring that grows (or, with a negative step, contracts) around a point and changes colour over thirds of its
// life. It holds still while monsters are paused.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

struct circle_wave : rt::Instance {
    int circle_color_n = 0; // colour set 0-7
    double circle_r_start = 4;
    double circle_inc = 4;
    int circle_step_max = 19;
    int circle_step = 0;
    double circle_r = 0;
    rt::Colour circle_color_current;

    circle_wave();
    void on_step() override;
    void on_draw() override;

    /// The early, middle and late colours of a set; sets outside 0-7 read as set 0.
    static const std::array<rt::Colour, 3>& colour_set(int n);
};

void create_circle_wave(double x, double y, int colour_set, double start_radius, double radius_step, int steps,
                        double depth = 20);
