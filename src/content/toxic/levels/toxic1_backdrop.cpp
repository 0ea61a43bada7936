#include "content/toxic/levels/toxic1_backdrop.hpp"

#include "runtime/colour.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(toxic1_sky_bg, rt::Instance)
MK_CLASS(toxic1_bg_powerline1, parallax_restricted)
MK_CLASS(toxic1_bg_powerline2, parallax_restricted)
MK_CLASS(toxic1_bg_powerline3, parallax_restricted)

namespace {
const rt::Sprite spr_toxic_bg_lvl1_sky{"spr_toxic_bg_lvl1_sky"};
const rt::Sprite spr_toxic_bg_lvl1_plant[3] = {rt::Sprite{"spr_toxic_bg_lvl1_plant1"},
                                               rt::Sprite{"spr_toxic_bg_lvl1_plant2"},
                                               rt::Sprite{"spr_toxic_bg_lvl1_plant3"}};
const rt::Sprite spr_toxic_bg_lvl1_powerline1{"spr_toxic_bg_lvl1_powerline1"};
const rt::Sprite spr_toxic_bg_lvl1_powerline2{"spr_toxic_bg_lvl1_powerline2"};
const rt::Sprite spr_toxic_bg_lvl1_powerline3{"spr_toxic_bg_lvl1_powerline3"};

// Back to front: the sky with the plant on it, then the pylons from far to near.
constexpr double sky_depth = 990, far_line_depth = 985, mid_line_depth = 980, near_line_depth = 975;
// The slower a line lags, the further off it stands.
constexpr double plant_drift = 20; // the plant moves 1 px for every 20 px of the view
constexpr double plant_spacing = 320;
constexpr double plant_drop = 96; // below the top of the sky

void restrict(parallax_restricted& p, double reach, double step, double depth)
{
    p.parallax_restricted::on_create();
    p.restriction = reach;
    p.camera_step = step;
    p.image_speed = 0;
    p.set_depth(depth);
}
} // namespace

toxic1_sky_bg::toxic1_sky_bg() { sprite = spr_toxic_bg_lvl1_sky; }

void toxic1_sky_bg::on_create() { set_depth(sky_depth); }

void toxic1_sky_bg::on_draw()
{
    const rt::View& v = rt::view();
    const rt::SpriteData* strip = rt::sprite_data(sprite);
    const int strip_w = strip && strip->width > 0 ? strip->width : 16;
    for (double px = v.x; px < v.x + 384; px += strip_w) rt::draw_sprite(sprite, 0, px, y);
    const double drift = rt::div(v.x, plant_drift);
    for (int k = 0; k < 3; ++k)
        rt::draw_sprite(spr_toxic_bg_lvl1_plant[k], 0, v.x + plant_spacing * k - drift, y + plant_drop);
    // Below the sky the night is the haze's own grey.
    const double bottom = box().bottom;
    if (v.y + 216 > bottom)
        rt::draw_rectangle(v.x, bottom, v.x + 384, v.y + 216, rt::palette_colours[rt::ega::light_grey]);
}

toxic1_bg_powerline1::toxic1_bg_powerline1() { sprite = spr_toxic_bg_lvl1_powerline1; }
void toxic1_bg_powerline1::on_create() { restrict(*this, 320, 4, mid_line_depth); }
toxic1_bg_powerline2::toxic1_bg_powerline2() { sprite = spr_toxic_bg_lvl1_powerline2; }
void toxic1_bg_powerline2::on_create() { restrict(*this, 320, 2, near_line_depth); }
toxic1_bg_powerline3::toxic1_bg_powerline3() { sprite = spr_toxic_bg_lvl1_powerline3; }
void toxic1_bg_powerline3::on_create() { restrict(*this, 480, 8, far_line_depth); }
