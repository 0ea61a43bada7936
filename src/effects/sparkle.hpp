// Sparkle streaks: straight lines that shrink into a point, and the double streak that grows from one point to
// another and then drains into it.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

/// A one-pixel streak from its position into (dest_x, dest_y), one step vector shorter every step; lives
/// `timing` + 1 steps.
struct sparkle : rt::Instance {
    enum Operation { setup_path = 0 };

    double dest_x = 0, dest_y = 0;
    int timing = 0;
    int effect_time = 0;
    rt::Colour color = rt::c_black;
    double x_lenght = 0, y_lenght = 0; // the step vector, (start - end) / (timing + 1)

    void on_user(int n) override;
    void on_step() override;
    void on_draw() override;
    virtual double line_width() const { return 1; }
};

/// The same streak, `thickness` pixels wide.
struct sparkle_x : sparkle {
    double thickness = 2;
    double line_width() const override { return thickness; }
};

/// A streak that grows from its position to the end point over `timing` steps, then drains into the end point
/// over as many more.
struct double_sparkle_x : rt::Instance {
    enum Operation { setup_path = 0 };

    double dest_x = 0, dest_y = 0;
    int timing = 0;
    int effect_time = 0;
    rt::Colour color = rt::c_black;
    double x_lenght = 0, y_lenght = 0;
    double thickness = 2;

    void on_user(int n) override;
    void on_step() override;
    void on_draw() override;
};

void create_sparkle(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour, double depth = 20);
void create_sparkle_x(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour, double thickness,
                      double depth = 20);
void create_double_sparkle_x(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour,
                             double thickness, double depth = 20);
