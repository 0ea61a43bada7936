/*
 * Builds bolts from a plain description, plans their jagged path, reshapes it on a timer and draws
 * it piece by piece. A maker function creates the instance, copies the description into it and
 * then fires the setup operation, which must come last because planning reads the end point and
 * segment size. Planning and drawing go through virtual methods, so the thick and doubled kinds
 * share the timing and the walk along the points.
 */
#include "effects/lightning.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(lightning, rt::Instance)
MK_CLASS(lightning_x, lightning)
MK_CLASS(lightning2, lightning)

void lightning::on_user(int n)
{
    if (n == setup_path) plan_path();
}

void lightning::plan_path()
{
    // Rounding up keeps each straight piece at or under segment_size: 100 px at size 48 gives 3
    // segments with 2 inner points.
    segments = static_cast<int>(std::ceil(rt::point_distance(x, y, dest_x, dest_y) / segment_size));
    // The jitter unit is a fifth of the segment size in whole pixels: 48 gives 9, so points move
    // by 9 or 18.
    segment_random = static_cast<int>(segment_size) / 5;
    if (segments > 1) {
        x_dist = dest_x - x;
        y_dist = dest_y - y;
        jitter_points();
    }
}

// Every inner point leaves the straight line by one or two jitter units on each axis, never by none.
void lightning::jitter_points()
{
    const int j = segment_random;
    l_array_x.assign(static_cast<std::size_t>(segments - 1), 0);
    l_array_y.assign(static_cast<std::size_t>(segments - 1), 0);
    for (int i = 0; i < segments - 1; ++i) {
        // The ends are not stored, so 4 segments give fractions 0.25, 0.5 and 0.75. Each point
        // starts again from the straight line, so jitter does not pile up over reshapes.
        double along = static_cast<double>(i + 1) / segments;
        l_array_x[static_cast<std::size_t>(i)] = x + along * x_dist + rt::choose({-2 * j, -j, j, 2 * j});
        l_array_y[static_cast<std::size_t>(i)] = y + along * y_dist + rt::choose({-2 * j, -j, j, 2 * j});
    }
}

void lightning::on_step()
{
    timing += 1;
    if (timing < effect_duration) return;
    timing = 0;
    effect_cycles -= 1;
    // With 4 cycles of 5 steps, new shapes come at steps 5, 10, 15 and 20, and the bolt is
    // destroyed at step 25.
    if (effect_cycles < 0) {
        destroy();
        return;
    }
    if (segments > 1) jitter_points();
}

void lightning::on_draw()
{
    // A bolt no longer than one segment has no inner points and stays a straight line for its
    // whole life.
    if (segments <= 1) {
        draw_segment(x, y, dest_x, dest_y);
        return;
    }
    double px = x, py = y;
    for (std::size_t i = 0; i < l_array_x.size(); ++i) {
        draw_segment(px, py, l_array_x[i], l_array_y[i]);
        px = l_array_x[i];
        py = l_array_y[i];
    }
    // The last piece closes the gap from the final inner point to the exact end.
    draw_segment(px, py, dest_x, dest_y);
}

void lightning::draw_segment(double x1, double y1, double x2, double y2) const { rt::draw_line(x1, y1, x2, y2, color); }

void lightning_x::draw_segment(double x1, double y1, double x2, double y2) const
{
    rt::draw_line(x1, y1, x2, y2, color, thickness);
}

void lightning2::plan_path()
{
    lightning::plan_path();
    // The copy shifts across the longer axis so that it lies beside the first line: a bolt 100
    // wide and 40 high gets add_y = 1. Equal extents count as steep.
    if (std::abs(x - dest_x) > std::abs(y - dest_y))
        add_y = 1;
    else
        add_x = 1;
}

void lightning2::draw_segment(double x1, double y1, double x2, double y2) const
{
    rt::draw_line(x1, y1, x2, y2, color);
    rt::draw_line(x1 + add_x, y1 + add_y, x2 + add_x, y2 + add_y, color);
}

namespace {
// Fills in the fields that all kinds share but does not plan the path; the caller sets what its
// own kind adds and then fires setup_path.
template <class Bolt> Bolt& make_bolt(const bolt& b)
{
    Bolt& made = *rt::create_at_depth<Bolt>(b.from.x, b.from.y, b.depth);
    made.dest_x = b.to.x;
    made.dest_y = b.to.y;
    made.effect_cycles = b.cycles;
    made.effect_duration = b.duration;
    made.color = b.colour;
    // Zero or less leaves the member default, which also decides the jitter unit.
    if (b.segment > 0) made.segment_size = b.segment;
    return made;
}
} // namespace

void create_lightning(const bolt& b) { make_bolt<lightning>(b).on_user(lightning::setup_path); }

void create_lightning_x(const bolt& b)
{
    auto& made = make_bolt<lightning_x>(b);
    made.thickness = b.thickness;
    made.on_user(lightning::setup_path);
}

void create_lightning2(const bolt& b) { make_bolt<lightning2>(b).on_user(lightning::setup_path); }
