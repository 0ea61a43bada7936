/*
 * Draws the layers behind the garden, each sorted by a fixed depth. The sky places itself from the
 * view on every draw and carries the clouds with it, while the tree and house layers mostly set
 * parallax values in on_create and leave the movement to their base types.
 */
#include "content/mansion/mansion1_backdrop.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <cmath>

MK_CLASS(mansion1_sky_bg, rt::Instance)
MK_CLASS(mansion1_trees1_bg, forest_parallax1)
MK_CLASS(mansion1_trees2_bg, parallax_restricted)
MK_CLASS(mansion1_trees3_bg, parallax_restricted)
MK_CLASS(mansion1_house_bg, parallax_restricted)

namespace {
const rt::Sprite spr_mansion1_sky{"spr_mansion1_sky"};
const rt::Sprite spr_mansion1_cloud1{"spr_mansion1_cloud1"}, spr_mansion1_cloud2{"spr_mansion1_cloud2"},
    spr_mansion1_cloud3{"spr_mansion1_cloud3"};
const rt::Sprite spr_mansion1_trees1{"spr_mansion1_trees1"}, spr_mansion1_trees2{"spr_mansion1_trees2"},
    spr_mansion1_trees3{"spr_mansion1_trees3"};
const rt::Sprite spr_mansion1_house{"spr_mansion1_house"};

// Back to front: the sky, the house on its hill, then the trees from far to near.
constexpr double sky_depth = 990, house_depth = 985, trees1_depth = 980, trees2_depth = 975, trees3_depth = 970;
constexpr double sky_reach = 1000; // a view this far above the sky's place shows it at its place
} // namespace

mansion1_sky_bg::mansion1_sky_bg() { sprite = spr_mansion1_sky; }

void mansion1_sky_bg::on_create() { set_depth(sky_depth); }

// The strip's bottom edge sits 216 below the view's top until that would push the strip lower than
// ystart. With ystart 0 and a height of 400, a view at 100 gives -84, while a view at 300 would
// give 116 and gets 0 instead.
double mansion1_sky_bg::strip_top(double vy) const
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    const double h = d ? d->height : 0;
    const double top = vy + 216 - h;
    return top > ystart || vy < ystart - sky_reach ? ystart : top;
}

void mansion1_sky_bg::on_draw()
{
    const rt::View& v = rt::view();
    const double top = strip_top(v.y);
    // Copies start at the view's left edge, so the sky has no sideways movement against the
    // screen.
    for (double px = v.x; px < v.right(); px += 16) rt::draw_sprite(sprite, 0, px, top);
    // The clouds drift at 63/64 of the camera's speed.
    const double drift = v.x - std::trunc(v.x / 64);
    // With the view at x 640 drift is 630, so the clouds have slipped 10 pixels left on screen.
    // Truncating keeps that lag in whole pixels, and offsets from top make them rise and sink with
    // the sky.
    rt::draw_sprite(spr_mansion1_cloud1, 0, drift, top - 64);
    rt::draw_sprite(spr_mansion1_cloud2, 0, drift + 384, top - 80);
    rt::draw_sprite(spr_mansion1_cloud3, 0, drift + 288, top);
    rt::draw_sprite(spr_mansion1_cloud3, 0, drift + 128, top - 128);
}

mansion1_trees1_bg::mansion1_trees1_bg() { sprite = spr_mansion1_trees1; }

void mansion1_trees1_bg::on_create()
{
    parallax_depth = 2;
    x = 0;
    set_depth(trees1_depth);
}

mansion1_trees2_bg::mansion1_trees2_bg() { sprite = spr_mansion1_trees2; }

void mansion1_trees2_bg::on_create()
{
    // The base runs first, so the values assigned after it are the ones that stand.
    parallax_restricted::on_create();
    restriction = 1200;
    camera_step = 4;
    set_depth(trees2_depth);
}

void mansion1_trees2_bg::on_draw()
{
    const double p = position(rt::view().x);
    const rt::SpriteData* d = rt::sprite_data(sprite);
    rt::draw_sprite(sprite, 0, p, y);
    // The second copy carries on where the first ends; it needs the sprite's width, so without
    // sprite data it is left out.
    if (d) rt::draw_sprite(sprite, 0, p + d->width, y);
}

mansion1_trees3_bg::mansion1_trees3_bg() { sprite = spr_mansion1_trees3; }

void mansion1_trees3_bg::on_create()
{
    parallax_restricted::on_create();
    restriction = 80;
    camera_step = 8;
    set_depth(trees3_depth);
}

mansion1_house_bg::mansion1_house_bg() { sprite = spr_mansion1_house; }

void mansion1_house_bg::on_create()
{
    parallax_restricted::on_create();
    restriction = 640;
    // The slowest step of the three restricted layers goes with the farthest depth: 1.6 here, 4
    // and 8 for the trees in front.
    camera_step = 1.6;
    image_speed = 0;
    set_depth(house_depth);
}
