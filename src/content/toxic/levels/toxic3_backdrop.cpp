/*
 * Draws four backdrop layers, each an instance that stands still and is repainted at a place
 * worked out from the current view. Creation freezes the picture and sets a depth, which fixes the
 * back-to-front order. Each draw first checks the view against the layer's own reach, then lays
 * copies from the view's left side across. Nothing is kept between frames, so the layers can't
 * drift out of step with the camera.
 */
#include "content/toxic/levels/toxic3_backdrop.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

MK_CLASS(toxic3_sky_bg_1, rt::Instance)
MK_CLASS(toxic3_bg_parallax_cloud, rt::Instance)
MK_CLASS(toxic3_bg_parallax1, rt::Instance)
MK_CLASS(toxic3_bg_parallax2, rt::Instance)

namespace {
const rt::Sprite spr_toxic3_sky_bg_1{"spr_toxic3_sky_bg_1"};
const rt::Sprite spr_toxic3_bg_parallax_cloud{"spr_toxic3_bg_parallax_cloud"};
const rt::Sprite spr_toxic3_bg_parallax1{"spr_toxic3_bg_parallax1"};
const rt::Sprite spr_toxic3_bg_parallax2{"spr_toxic3_bg_parallax2"};

// Back to front: the sky, the tank farm, the fumes, the stacks.
constexpr double sky_depth = 995, farm_depth = 993, fumes_depth = 991, stacks_depth = 989;
constexpr double view_w = 384, view_h = 216;

/// The first column of a tiling that lags behind the view: it moves 1 px for every `lag` px of the view.
double lagging(double view, double placed, double lag) { return view - rt::div(view - placed, lag); }

/// A picture's size; a missing one tiles as a single pixel rather than for ever.
double width_of(rt::Sprite s)
{
    // The data may be null or hold a zero width; as the result is the step of the tiling loops, it
    // must stay above zero or they would not end.
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->width > 0 ? d->width : 1;
}
double height_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->height > 0 ? d->height : 1;
}

void still(rt::Instance& i, double depth)
{
    i.image_speed = 0;
    i.set_depth(depth);
}
} // namespace

toxic3_sky_bg_1::toxic3_sky_bg_1() { sprite = spr_toxic3_sky_bg_1; }
void toxic3_sky_bg_1::on_create() { still(*this, sky_depth); }
void toxic3_sky_bg_1::on_draw()
{
    const rt::View& v = rt::view();
    const rt::Box b = box();
    // Hidden once the view's left edge reaches x_max, or when the view and the strip's box don't
    // overlap vertically.
    if (v.x >= x_max || v.y >= b.bottom || v.y + view_h <= b.top) return;
    for (double px = v.x; px < v.x + view_w; px += 16) rt::draw_sprite(sprite, 0, px, y);
}

toxic3_bg_parallax_cloud::toxic3_bg_parallax_cloud() { sprite = spr_toxic3_bg_parallax_cloud; }
void toxic3_bg_parallax_cloud::on_create() { still(*this, fumes_depth); }
void toxic3_bg_parallax_cloud::on_draw()
{
    const rt::View& v = rt::view();
    if (v.x >= x_max || v.y < y) return;
    // With x = 0 and v.x = 80, px is 80 - 10 = 70, so the band stands 10 px left of the view's
    // edge.
    const double px = lagging(v.x, x, 8), py = y + rt::div(v.y - y, 8);
    const double w = width_of(sprite);
    rt::draw_sprite(sprite, 0, px, py);
    rt::draw_sprite(sprite, 0, px + w, py);
}

toxic3_bg_parallax1::toxic3_bg_parallax1() { sprite = spr_toxic3_bg_parallax1; }
void toxic3_bg_parallax1::on_create() { still(*this, farm_depth); }
void toxic3_bg_parallax1::on_draw()
{
    const rt::View& v = rt::view();
    // Refusing views left of x or above y keeps the first column and row at or before the view's
    // corner, so no gap opens there.
    if (v.x < x || v.y < y || v.y >= y_max) return;
    const double w = width_of(sprite), h = height_of(sprite);
    for (double px = lagging(v.x, x, 8); px < v.x + view_w; px += w)
        for (double py = y - rt::div(v.y - y, 32); py < v.y + view_h; py += h) rt::draw_sprite(sprite, 0, px, py);
}

toxic3_bg_parallax2::toxic3_bg_parallax2() { sprite = spr_toxic3_bg_parallax2; }
void toxic3_bg_parallax2::on_create() { still(*this, stacks_depth); }
void toxic3_bg_parallax2::on_draw()
{
    const rt::View& v = rt::view();
    if (v.x < x || v.y >= y_max) return;
    const double w = width_of(sprite);
    // At lag 4 a view 400 px past x starts the row 100 px left of its edge.
    for (double px = lagging(v.x, x, 4); px < v.x + view_w; px += w) rt::draw_sprite(sprite, 0, px, y);
}
