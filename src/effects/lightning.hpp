// Jagged lightning bolts: a polyline from the bolt's position to its end point whose inner points jump to a new
// shape every `effect_duration` steps, `effect_cycles` + 1 shapes in all.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

#include <vector>

/// A one-pixel bolt; the parent of the thick and the doubled bolts.
struct lightning : rt::Instance {
    enum Operation { setup_path = 0 };

    double dest_x = 0, dest_y = 0;
    int effect_cycles = 0;
    int effect_duration = 0;
    rt::Colour color = rt::c_black;
    double segment_size = 48;
    int segments = 0;
    int segment_random = 0;
    int timing = 0;
    double x_dist = 0, y_dist = 0;
    std::vector<double> l_array_x, l_array_y; // the inner points 0 .. segments - 2

    void on_user(int n) override;
    void on_step() override;
    void on_draw() override;

    /// Cuts the bolt into segments and jitters its inner points.
    virtual void plan_path();
    /// One line of the bolt, as this kind draws it.
    virtual void draw_segment(double x1, double y1, double x2, double y2) const;

protected:
    void jitter_points();
};

/// A bolt drawn `thickness` pixels wide.
struct lightning_x : lightning {
    double thickness = 3;
    void draw_segment(double x1, double y1, double x2, double y2) const override;
};

/// A bolt drawn twice, the copy one pixel lower for a flat bolt and one pixel to the right for a steep one.
struct lightning2 : lightning {
    int add_x = 0, add_y = 0;
    void plan_path() override;
    void draw_segment(double x1, double y1, double x2, double y2) const override;
};

/// A bolt to strike, by name: `create_lightning({.from = {x, y}, .to = {ex, ey}, .cycles = 4, .duration = 5,
/// .colour = light_cyan, .segment = 16, .depth = 150})`.
struct bolt {
    struct point {
        double x = 0, y = 0;
    };
    point from, to;   // where it starts and ends
    int cycles = 0;   // new shapes after the first
    int duration = 0; // steps each shape stands
    rt::Colour colour = rt::c_white;
    double thickness = 3; // the thick bolt's width
    double segment = 0;   // px of each straight piece; 0 or less keeps the bolt's own 48
    double depth = 20;    // where it draws
};

void create_lightning(const bolt& b);
/// A bolt `thickness` px wide.
void create_lightning_x(const bolt& b);
/// A bolt drawn twice, one pixel apart.
void create_lightning2(const bolt& b);
