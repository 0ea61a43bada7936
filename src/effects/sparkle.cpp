/*
 * Animates straight streaks from a start position to an end point. The create functions fill in
 * the end point, timing and colour, then call on_user(setup_path), which derives the step vector
 * from them. From then on on_step advances effect_time and on_draw works out the line from that
 * counter alone, so the start position must not move after setup.
 */
#include "effects/sparkle.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

MK_CLASS(sparkle, rt::Instance)
MK_CLASS(sparkle_x, sparkle)
MK_CLASS(double_sparkle_x, rt::Instance)

void sparkle::on_user(int n)
{
    if (n != setup_path) return;
    // The vector points from the end back to the start. From x 0 to dest_x 100 with timing 9 it is
    // -100 / 10 = -10; the + 1 also keeps a timing of 0 from dividing by zero.
    x_lenght = (x - dest_x) / (timing + 1);
    y_lenght = (y - dest_y) / (timing + 1);
}

void sparkle::on_step()
{
    if (effect_time < timing)
        effect_time += 1;
    else
        destroy();
}

void sparkle::on_draw()
{
    if (effect_time >= timing) return;
    // Counts the vectors left between tail and end point. With timing 9, effect_time 0 gives k 10,
    // the full line, and effect_time 8 gives k 2, the last one drawn.
    double k = timing - effect_time + 1;
    rt::draw_line(dest_x + k * x_lenght, dest_y + k * y_lenght, dest_x, dest_y, color, line_width());
}

void double_sparkle_x::on_user(int n)
{
    if (n != setup_path) return;
    x_lenght = (x - dest_x) / (timing + 1);
    y_lenght = (y - dest_y) / (timing + 1);
}

void double_sparkle_x::on_step()
{
    // The counter runs through both halves, so the streak lasts twice the timing plus the step
    // that destroys it.
    if (effect_time < 2 * timing)
        effect_time += 1;
    else
        destroy();
}

void double_sparkle_x::on_draw()
{
    if (effect_time < timing) { // growing: the tip runs from the start toward the end point
        // Subtracting the vector moves toward the end point. With timing 9 the tip covers 1 to 9
        // of the 10 parts here.
        double k = effect_time + 1;
        rt::draw_line(x - k * x_lenght, y - k * y_lenght, x, y, color, thickness);
    } else { // draining into the end point
        // At effect_time 9 with timing 9, k is 10, so the first draining frame shows the whole
        // line and completes the growth without a jump. At effect_time 18 one part is left.
        double k = 2 * timing - effect_time + 1;
        rt::draw_line(dest_x + k * x_lenght, dest_y + k * y_lenght, dest_x, dest_y, color, thickness);
    }
}

namespace {
// Leaves setup_path to the caller, since the vector is only right once the end point and timing
// are stored.
template <class Streak>
Streak& make_streak(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour, double depth)
{
    Streak& s = *rt::create_at_depth<Streak>(x, y, depth);
    s.dest_x = dest_x;
    s.dest_y = dest_y;
    s.timing = timing;
    s.color = colour;
    return s;
}
} // namespace

void create_sparkle(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour, double depth)
{
    make_streak<sparkle>(x, y, dest_x, dest_y, timing, colour, depth).on_user(sparkle::setup_path);
}

void create_sparkle_x(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour, double thickness,
                      double depth)
{
    auto& s = make_streak<sparkle_x>(x, y, dest_x, dest_y, timing, colour, depth);
    s.thickness = thickness;
    // sparkle_x inherits on_user, on_step and on_draw from sparkle; only the width returned by
    // line_width differs.
    s.on_user(sparkle::setup_path);
}

void create_double_sparkle_x(double x, double y, double dest_x, double dest_y, int timing, rt::Colour colour,
                             double thickness, double depth)
{
    auto& s = make_streak<double_sparkle_x>(x, y, dest_x, dest_y, timing, colour, depth);
    s.thickness = thickness;
    s.on_user(double_sparkle_x::setup_path);
}
