/*
 * Draws the graveyard's backdrop relative to the view, shifting each piece by a fraction of the
 * view's position. The sky's on_draw also moves the clouds, so their pace follows draws; the night
 * reuses it and changes just the sprites and numbers set at creation. The ghost world's part
 * begins with start_swirl, which fills the screen and arms two timers that go on adding stars and
 * ghosts. Hiding the layers ends it, since the timers are then not armed again and the ghosts
 * destroy themselves.
 */
#include "content/graveyard/grave_backdrops.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>
#include <string>
#include <utility>

MK_CLASS(grave_parallax1, rt::Instance)
MK_CLASS(grave_parallax2, grave_parallax1)
MK_CLASS(grave_bg_tree1, parallax_restricted)
MK_CLASS(grave_bg_swirl, rt::Instance)
MK_CLASS(grave_bg_ghost, parallax_restricted)
MK_CLASS(grave_bg_ghost_star, rt::Instance)

namespace {
const rt::Sprite spr_grave_parallax_sun{"spr_grave_parallax_sun"}, spr_grave_parallax_moon{"spr_grave_parallax_moon"};
const rt::Sprite spr_grave_parallax_sky{"spr_grave_parallax_sky"}, spr_grave_parallax_bg{"spr_grave_parallax_bg"};
const rt::Sprite spr_grave_bg_tree1{"spr_grave_bg_tree1"};
const rt::Sprite spr_grave_bg_swirl{"spr_grave_bg_swirl"}, spr_bg_ghost_portal{"spr_bg_ghost_portal"};
const rt::Sprite spr_bg_ghost_star{"spr_bg_ghost_star"}, spr_bg_ghost_star2{"spr_bg_ghost_star2"};

// Behind everything in the room: the sky, then the far tree on its rise.
constexpr double sky_depth = 990, tree_depth = 985;
// The ghost world's layer, made where a room lacks it.
constexpr double ghosts_depth = 860;

// Builds the sprite's name from its numbers: band(2, 3) finds "spr_grave_parallax2_clouds3".
// Renaming a strip breaks this without a compile error.
rt::Sprite band(int sky, int n)
{
    return rt::Sprite::find("spr_grave_parallax" + std::to_string(sky) + "_clouds" + std::to_string(n));
}

/// A strip's width and height, none for a sprite without data.
std::pair<double, double> size_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? std::pair<double, double>{d->width, d->height} : std::pair<double, double>{0, 0};
}

/// One cloud band's creep: a pixel each time its counter passes its period, wrapping at the band's width.
void creep(int& frame, int period, double& offset, double width)
{
    // The move comes on the draw after the period is full. With a period of 120 and a counter
    // starting at 60, the first pixel comes at the 61st draw and the next ones 121 draws apart.
    if (++frame <= period) return;
    frame = 0;
    offset += 1;
    if (offset > width) offset = 0;
}

/// Where a strip of `width` px stands for a shift: wrapped, so that a long room never runs past the strip.
double wrapped(double shift, double width) { return width > 0 ? std::fmod(shift, width) : 0; }
} // namespace

// ---- The sky

void grave_parallax1::on_create()
{
    skylight = spr_grave_parallax_sun;
    skylight_x = 200, skylight_y = 100, skylight_shift = 40;
    clouds1 = band(1, 1), clouds2 = band(1, 2), clouds3 = band(1, 3);
    sky = spr_grave_parallax_sky, sky_image = 0;
    bg1 = spr_grave_parallax_bg, bg_image = 0;
    clouds_y1 = size_of(clouds1).second, clouds_y2 = 2 * clouds_y1;
    // Past this shift the strip no longer fills the 384 px view. A strip 512 px wide gives 128: at
    // a shift of 200 it covers 312 px, and a second copy starts there. Two copies are enough only
    // if the strip is at least 384 px wide.
    cloud_x = size_of(clouds1).first, cloud_x_double_draw = cloud_x - 384;
    cloud_x1 = rt::irandom(cloud_x), cloud_x2 = rt::irandom(cloud_x), cloud_x3 = rt::irandom(cloud_x);
    cloud_frames1 = 120, cloud_frames2 = 180, cloud_frames3 = 240;
    cloud_frame1 = cloud_frames1 / 2, cloud_frame2 = cloud_frames2 / 2, cloud_frame3 = cloud_frames3 / 2;
    bg_x = size_of(bg1).first, bg_x_double_draw = bg_x - 384;
    set_depth(sky_depth);
}

void grave_parallax2::on_create()
{
    // The base measures the day strips and hills, and those sizes are kept here. The night sprites
    // must therefore match them in width and height, or the copies will not meet. It also has to
    // run first, or it would overwrite the night's values.
    grave_parallax1::on_create();
    skylight = spr_grave_parallax_moon;
    skylight_x = 0, skylight_y = 0, skylight_shift = 25;
    clouds1 = band(2, 1), clouds2 = band(2, 2), clouds3 = band(2, 3);
    sky_image = 1;
    bg_image = 1;
}

void grave_parallax1::draw_band(rt::Sprite strip, double offset, double s, double top) const
{
    const rt::View& v = rt::view();
    // The band and, where its right end comes into the view, the next copy of it.
    const double shift = wrapped(offset + s, cloud_x);
    rt::draw_sprite(strip, 0, v.x - shift, v.y + top);
    if (shift > cloud_x_double_draw) rt::draw_sprite(strip, 0, v.x - shift + cloud_x, v.y + top);
}

void grave_parallax1::on_draw()
{
    const rt::View& v = rt::view();
    x = v.x, y = v.y;
    creep(cloud_frame1, cloud_frames1, cloud_x1, cloud_x);
    creep(cloud_frame2, cloud_frames2, cloud_x2, cloud_x);
    creep(cloud_frame3, cloud_frames3, cloud_x3, cloud_x);
    // Cut to whole pixels. By day, at v.x = 400, the sun and clouds have shifted 10 px and the
    // hills 20; by night, with a shift of 25, it is 16 and 32.
    const double s = std::trunc(v.x / skylight_shift), b = std::trunc(v.x / (skylight_shift / 2));
    rt::draw_sprite(sky, sky_image, v.x, v.y);
    rt::draw_sprite(skylight, 0, v.x + skylight_x - s, v.y + skylight_y);
    draw_band(clouds1, cloud_x1, s, 0);
    draw_band(clouds2, cloud_x2, s, clouds_y1);
    draw_band(clouds3, cloud_x3, s, clouds_y2);
    // The hills rise 1 px against the view for each 32 px it goes down: at v.y = 320 they stand at
    // 90 instead of 100.
    const double hills = wrapped(b, bg_x), climb = std::trunc(v.y / 32);
    rt::draw_sprite(bg1, bg_image, v.x - hills, v.y + 100 - climb);
    if (hills > bg_x_double_draw) rt::draw_sprite(bg1, bg_image, v.x - hills + bg_x, v.y + 100 - climb);
}

grave_bg_tree1::grave_bg_tree1() { sprite = spr_grave_bg_tree1; }

void grave_bg_tree1::on_create()
{
    parallax_restricted::on_create();
    restriction = 24;
    camera_step = 24;
    image_speed = 0;
    set_depth(tree_depth);
}

// ---- The ghost world

grave_bg_swirl::grave_bg_swirl() { sprite = spr_grave_bg_swirl; }

void grave_bg_swirl::on_create() { image_speed = 1; }

void grave_bg_swirl::on_user(int n)
{
    if (n == start_swirl_op) start_swirl();
}

bool grave_bg_swirl::layer_shown() const
{
    // A layer without data counts as hidden, which stops the timers.
    const rt::LayerData* l = rt::layer_data(layer());
    return l && l->visible;
}

void grave_bg_swirl::send_ghost(double gx, double gy) const
{
    rt::create<grave_bg_ghost>(gx, gy, rt::layer_or_create("Ghost_Ghosts", ghosts_depth));
}

void grave_bg_swirl::start_swirl()
{
    // The screen fills with ghosts at once, and one more is on its way up from below.
    const rt::View& v = rt::view();
    for (int k = 0; k < 7; ++k) send_ghost(rt::irandom_range(v.x, v.x + 384), rt::irandom_range(v.y + 48, v.y + 184));
    send_ghost(rt::irandom_range(v.x, v.x + 384), v.y + 244);
    // Starting again while the swirl runs resets these two timers and does not add a second chain,
    // though the eight ghosts above are sent anew.
    timers[star] = 1 + rt::irandom(8);
    timers[ghost] = 60 + rt::irandom(150);
}

void grave_bg_swirl::on_timer(int n)
{
    const rt::View& v = rt::view();
    if (n == star) {
        if (auto* s = rt::create_at_depth<grave_bg_ghost_star>(rt::irandom_range(v.x, v.x + 384),
                                                               rt::irandom_range(v.y, v.y + 216), depth() - 1))
            s->image_speed = 1;
        // This line alone keeps the stars coming. Once the layer has been hidden at a firing,
        // showing it again is not enough and start_swirl must be called.
        if (layer_shown()) timers[star] = 1 + rt::irandom(8);
    }
    if (n == ghost) {
        send_ghost(rt::irandom_range(v.x, v.x + 384), v.y + 244);
        if (layer_shown()) timers[ghost] = 60 + rt::irandom(150);
    }
}

void grave_bg_swirl::on_draw()
{
    const rt::View& v = rt::view();
    rt::draw_sprite(spr_bg_ghost_portal, 0, v.x + 192, v.y + 108);
    rt::draw_sprite(sprite, image, v.x + 192, v.y + 108);
}

void grave_bg_ghost::on_create()
{
    parallax_restricted::on_create();
    restriction = 128;
    camera_step = 2;
    frame_max = 8;
    frame = rt::irandom(8);
    // Most are of every shape; the rest are the two tall wraiths.
    int k = rt::one_in(2) ? 8 : 9;
    // This second pick can also give 8 or 9, so those two shapes come up more often than the
    // others.
    if (rt::irandom(7) >= 3) k = rt::irandom_range(1, 9);
    sprite = rt::Sprite::find("spr_bg_ghost" + std::to_string(k));
    image_speed = 1;
}

void grave_bg_ghost::on_step()
{
    // Looks at the ghost's own layer, while the swirl's timers look at the swirl's. Both must be
    // hidden for the ghost world to empty.
    const rt::LayerData* l = rt::layer_data(layer());
    if (!l || !l->visible) {
        destroy();
        return;
    }
    // One pixel every 8 steps: from 244 px below the view's top, a ghost needs about 224 steps to
    // rise the 28 px to the bottom edge of a 216 px view.
    if (++frame >= frame_max) {
        frame = 0;
        y -= 1;
    }
    if (box().bottom < rt::view().y) destroy();
}

grave_bg_ghost_star::grave_bg_ghost_star() { sprite = spr_bg_ghost_star; }

void grave_bg_ghost_star::on_create()
{
    // Otherwise the sprite from the constructor stays.
    if (rt::irandom(7) > 2) sprite = spr_bg_ghost_star2;
}
