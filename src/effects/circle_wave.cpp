/*
 * Draws a ring whose radius changes by a fixed amount each step and whose colour passes through
 * three shades, then destroys it. create_circle_wave fills in the parameters, on_step derives
 * radius and colour from the step count, and on_draw shows the result. While g::monster_pause is
 * set the ring stands still but is still drawn.
 */
#include "effects/circle_wave.hpp"

#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

MK_CLASS(circle_wave, rt::Instance)

namespace {
using rt::make_colour;
constexpr rt::Colour white = make_colour(255, 255, 255), light_grey = make_colour(170, 170, 170),
                     dark_grey = make_colour(85, 85, 85), light_red = make_colour(255, 85, 85),
                     red = make_colour(170, 0, 0), light_cyan = make_colour(85, 255, 255),
                     cyan = make_colour(0, 170, 170), light_green = make_colour(85, 255, 85),
                     green = make_colour(0, 170, 0), light_magenta = make_colour(255, 85, 255),
                     magenta = make_colour(170, 0, 170), light_blue = make_colour(85, 85, 255),
                     blue = make_colour(0, 0, 170), yellow = make_colour(255, 255, 85), brown = make_colour(170, 85, 0);

// Early, middle and late colour of each set. The last set ends lighter than it begins, unlike the
// others.
constexpr std::array<std::array<rt::Colour, 3>, 8> colour_sets{{
    {white, light_grey, dark_grey},
    {white, light_red, red},
    {white, light_cyan, cyan},
    {white, light_green, green},
    {white, light_magenta, magenta},
    {white, light_blue, blue},
    {yellow, light_red, brown},
    {dark_grey, dark_grey, light_grey},
}};
} // namespace

const std::array<rt::Colour, 3>& circle_wave::colour_set(int n)
{
    // A number outside 0 to 7 gets set 0, white to grey.
    return colour_sets[static_cast<std::size_t>(n >= 0 && n < 8 ? n : 0)];
}

circle_wave::circle_wave() : circle_color_current(colour_sets[0][0]) {}

void circle_wave::on_step()
{
    if (g::monster_pause) return;
    // The count goes up only at the end of the step, so the first radius is the start radius: from
    // 10 with an increment of 2 the radii run 10, 12, 14.
    circle_r = circle_r_start + circle_step * circle_inc;
    // Exact thirds: with 19 steps, 0-6 early, 7-12 middle, 13-19 late.
    const auto& set = colour_set(circle_color_n);
    // The late third is tested first, since a step past two thirds is also past one third.
    if (circle_step > 2.0 * circle_step_max / 3)
        circle_color_current = set[2];
    else if (circle_step > circle_step_max / 3.0)
        circle_color_current = set[1];
    else
        circle_color_current = set[0];
    // With 19 steps the ring goes when the count reaches 19, so the last radius drawn is that of
    // count 18.
    if (circle_step >= circle_step_max) {
        destroy();
        return;
    }
    circle_step += 1;
}

// Nothing is drawn before the first step has worked out a radius.
void circle_wave::on_draw()
{
    if (circle_step > 0) rt::draw_circle(x, y, circle_r, circle_color_current, true);
}

void create_circle_wave(double x, double y, int colour_set, double start_radius, double radius_step, int steps,
                        double depth)
{
    // The fields are filled in after creation, so the constructor cannot rely on them; on_step
    // reads them each time. A step count of 0 ends the ring on its first step.
    circle_wave& wave = *rt::create_at_depth<circle_wave>(x, y, depth);
    wave.circle_color_n = colour_set;
    wave.circle_r_start = start_radius;
    wave.circle_inc = radius_step;
    wave.circle_step_max = steps;
}
