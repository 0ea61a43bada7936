#include "content/mansion/frankenstein/mansion_frank_sky.hpp"
#include "combat/hero_link.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(mansion_frank_sky_bg1, rt::Instance)

namespace {
constexpr double roof_line = 224; // above it the hero is out on the roof walk
constexpr double splash_below = 207;

// Behind the roof walk, far to near: the storm, kept to the view; the estate's far wood, drifting at half the
// view's pace; the generator house across the grounds, a pixel for every `house_step` px of the view; and the
// park's great bare trees, near, at a quarter of the view's pace.
const rt::Sprite spr_mansion1_trees1{"spr_mansion1_trees1"}, spr_mansion1_trees2{"spr_mansion1_trees2"};
constexpr double wood_top = 80, wood_step = 2;
constexpr double house_x = 56, house_step = 24;
constexpr double park_top = -16, park_step = 4.0 / 3;

// Tiles a strip across the view, scrolled so that it moves 1 px for every `step` px the view moves.
void tile_across(rt::Sprite strip, double step, double top)
{
    const rt::SpriteData* d = rt::sprite_data(strip);
    if (!d || d->width <= 0) return;
    const rt::View& v = rt::view();
    const double shift = std::fmod(std::trunc(v.x / step), d->width);
    for (double px = v.x - shift; px < v.right(); px += d->width) rt::draw_sprite(strip, 0, px, top);
}
} // namespace

mansion_frank_sky_bg1::mansion_frank_sky_bg1() { sprite = spr_mansion_frank_sky; }

void mansion_frank_sky_bg1::on_create()
{
    image_speed = 0;
    rain = rt::particle_emitter_create(g::bg_system1);
}

void mansion_frank_sky_bg1::on_step()
{
    const rt::Instance* h = combat::hero();
    if (!h || h->y >= roof_line) return;
    const rt::View& v = rt::view();
    fx::burst(rain, fx::rectangle(v.x - 180, y, v.right() + 180, y + 8), pt::rain_light_se, 1);
    if (rt::one_in(2)) {
        fx::burst(rain, fx::rectangle(v.x, y + splash_below, v.right(), y + splash_below + 1), pt::rain_ground_se, 1);
    }
}

void mansion_frank_sky_bg1::on_draw()
{
    const rt::View& v = rt::view();
    rt::draw_sprite(sprite, 0, v.x, y);
    tile_across(spr_mansion1_trees1, wood_step, y + wood_top);
    rt::draw_sprite(spr_mansion_frank_house, 0, v.x + house_x - std::trunc(v.x / house_step), y);
    tile_across(spr_mansion1_trees2, park_step, y + park_top);
}
