#include "content/mansion/levels/mansion1_backdrop.hpp"

#include "rooms/room_mansion1.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <cmath>

MK_CLASS(mansion1_sky_bg, rt::Instance)
MK_CLASS(mansion1_trees1_bg, forest_parallax1)
MK_CLASS(mansion1_trees2_bg, parallax_restricted)
MK_CLASS(mansion1_trees3_bg, parallax_restricted)
MK_CLASS(mansion1_house_bg, parallax_restricted)

namespace {
const rt::Sprite spr_mansion1_sky{"spr_mansion1_sky"}, spr_mansion1_moon{"spr_mansion1_moon"};
const rt::Sprite spr_mansion1_cloud1{"spr_mansion1_cloud1"}, spr_mansion1_cloud2{"spr_mansion1_cloud2"},
    spr_mansion1_cloud3{"spr_mansion1_cloud3"};
const rt::Sprite spr_mansion1_trees1{"spr_mansion1_trees1"}, spr_mansion1_trees2{"spr_mansion1_trees2"},
    spr_mansion1_trees3{"spr_mansion1_trees3"};
const rt::Sprite spr_mansion1_house{"spr_mansion1_house"};

// Back to front: the sky, the far and middle woods, the house on its rise above the court, the near oaks.
constexpr double sky_depth = 990, trees1_depth = 980, trees2_depth = 975, house_depth = 972, trees3_depth = 970;

// The sky, the moon and the clouds keep to the view, as the far sky does; they drift a pixel for every
// `drift_step` px the view moves.
constexpr double drift_step = 64;
struct SkyPiece {
    const rt::Sprite* sprite;
    double x, y;
};
// Drawn in this order over the sky, at these places in the view: a high wisp, the moon, and two banks across it.
const SkyPiece sky_pieces[] = {{&spr_mansion1_cloud3, 150, 14},
                               {&spr_mansion1_moon, 292, 44},
                               {&spr_mansion1_cloud1, 20, 40},
                               {&spr_mansion1_cloud2, 250, 50}};
} // namespace

mansion1_sky_bg::mansion1_sky_bg() { sprite = spr_mansion1_sky; }

void mansion1_sky_bg::on_create() { set_depth(sky_depth); }

void mansion1_sky_bg::on_draw()
{
    const rt::View& v = rt::view();
    // Under the lawns the house's walls stand behind everything: the sky shows only over the garden.
    if (v.y >= rooms::room_mansion1::garden.bot) return;
    rt::draw_sprite(sprite, 0, v.x, v.y);
    const double drift = std::trunc(v.x / drift_step);
    for (const SkyPiece& p : sky_pieces) rt::draw_sprite(*p.sprite, 0, v.x + p.x - drift, v.y + p.y);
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
    // It comes into sight past the old oaks and fills the court's far side.
    restriction = 640;
    camera_step = 5;
    image_speed = 0;
    set_depth(house_depth);
}
