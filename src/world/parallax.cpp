#include "world/parallax.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(parallax_restricted, rt::Instance)
MK_CLASS(forest_parallax1, rt::Instance)
MK_CLASS(mansion_lab_parallax_wall, rt::Instance)
MK_CLASS(forest_house_parallax1, mansion_lab_parallax_wall)

namespace {
constexpr double centre_line = 192;
}

void parallax_restricted::on_create()
{
    camera_previous = rt::view().x;
    x_previous = xstart;
}

double parallax_restricted::position(double c) const
{
    const double x0 = xstart;
    return std::clamp(x0 - rt::round((x0 - c - centre_line) / camera_step), x0 - restriction, x0 + restriction);
}

void parallax_restricted::on_draw()
{
    const double c = rt::view().x;
    double p = position(c);
    if (camera_step < 2) {
        // A slow piece never steps against the view's motion and stands still when the view does; what it keeps
        // is where it was drawn, so that a still view leaves it in place.
        const double s = c - camera_previous;
        if (!((s > 0 && p >= x_previous) || (s < 0 && p <= x_previous))) p = x_previous;
        camera_previous = c;
        x_previous = p;
    }
    rt::draw_sprite(sprite, image, p, y, {.xscale = xscale, .yscale = yscale});
}

void forest_parallax1::on_draw()
{
    const rt::SpriteData* s = rt::sprite_data(sprite);
    if (!s || s->width <= 0) return;
    const double v = rt::view().x;
    const double shift = std::fmod(std::trunc(v / parallax_depth), s->width);
    for (double px = v + x - shift; px < v + rt::view().width; px += s->width) rt::draw_sprite(sprite, image, px, y);
}

void mansion_lab_parallax_wall::on_step()
{
    const double off = rt::round((x - (rt::view().x + centre_line)) / distance_step);
    x = xstart - std::clamp(off, -distance_max, distance_max);
}
