/*
 * Draws two backdrops and drives their weather. The attic steps its rain picture on a timer and
 * shifts its layers by the view's position at each draw. The sky works every step instead: while
 * the hero is within its band it bursts rain around the view and counts towards the next screen
 * flash.
 */
#include "content/mansion/levels/mansion3_storm.hpp"

#include "combat/hero_link.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(mansion3_bg_attic, rt::Instance)
MK_CLASS(mansion3_sky_bg1, rt::Instance)

namespace {
const rt::Sprite spr_mansion_attic1{"spr_mansion_attic1"};
const rt::Sprite spr_mansion_attic2{"spr_mansion_attic2"};
const rt::Sprite spr_mansion_attic3{"spr_mansion_attic3"};
const rt::Sprite spr_mansion_attic4{"spr_mansion_attic4"};
const rt::Sprite spr_mansion_attic_rain{"spr_mansion_attic_rain"};
const rt::Sprite spr_mansion_storm_sky{"spr_mansion_storm_sky"};

int frames_of(rt::Sprite s)
{
    // A sprite without data counts as one frame here and as zero width below, so the callers need
    // no check of their own.
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? d->frame_count : 1;
}
double width_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? d->width : 0;
}
} // namespace

// ---- the attic

mansion3_bg_attic::mansion3_bg_attic() { sprite = spr_mansion_attic1; }

void mansion3_bg_attic::on_create()
{
    x_max = x;
    rain = 0, loops = 0;
    loop_target = 6 + rt::irandom(10);
    timers[rain_frame] = rain_speed;
}

void mansion3_bg_attic::on_timer(int n)
{
    if (n != rain_frame) return;
    const int frames = frames_of(spr_mansion_attic_rain);
    rain += 1;
    // With ten frames, 0 to 6 repeat until loop_target is used up; then 7 and 8 play, and 9
    // follows half the time before the cycle starts over with a new target.
    if (rain == frames - 3 && loops < loop_target) rain = 0, loops += 1;
    // The flash frames: two always, the third half the time.
    if (rain >= frames || (rain == frames - 1 && rt::irandom(3) >= 2)) {
        rain = 0, loops = 0;
        loop_target = 6 + rt::irandom(10);
    }
    timers[rain_frame] = rain_speed;
}

double mansion3_bg_attic::main_x(double v) const
{
    // The picture lags behind the view by up to x_min. With x_max 464, a view at 64 gives 64, one
    // at 264 gives 232 and one at 464 gives 400. An empty range takes shift 0 and so avoids
    // dividing by zero.
    const double shift = x_max > x_min ? (x_max - v) / (x_max - x_min) : 0;
    return std::clamp(v - x_min + rt::round(shift * x_min), x_min, x_max);
}

void mansion3_bg_attic::on_draw()
{
    const double w = width_of(sprite);
    const double x_c = x_min + (x_max - x_min + w) / 2;
    const double mx = main_x(rt::view().x);
    const double centre = mx + w / 2;
    // Each layer slides by its own share of the distance from the middle of the range, cut to
    // whole pixels: 80 px gives 10, 20 and 40. At the middle all the layers line up.
    const double o2 = std::trunc((x_c - centre) / 8), o3 = std::trunc((x_c - centre) / 4),
                 o4 = std::trunc((x_c - centre) / 2);
    rt::draw_sprite(sprite, 0, mx, y);
    rt::draw_sprite(spr_mansion_attic_rain, rain, mx + 218, y + 109);
    rt::draw_sprite(spr_mansion_attic2, 0, centre + o2, y);
    rt::draw_sprite(spr_mansion_attic3, 0, centre + 48 + o3, y);
    rt::draw_sprite(spr_mansion_attic3, 0, centre - 48 + o3, y, {.xscale = -1});
    rt::draw_sprite(spr_mansion_attic4, 0, centre + 128 + o4, y);
    rt::draw_sprite(spr_mansion_attic4, 0, centre - 128 + o4, y, {.xscale = -1});
}

// ---- the storm sky

mansion3_sky_bg1::mansion3_sky_bg1()
{
    sprite = spr_mansion_storm_sky;
    mask = world::spr_trigger_box; // the room stretches a 16-px box over the open sky; the picture is drawn by itself
}

void mansion3_sky_bg1::on_create()
{
    emitter = rt::particle_emitter_create(g::bg_system1);
    const rt::Box b = box();
    fx::aim(emitter, fx::rectangle(b.left, y, b.right, y + 8));
    counter = 0;
    interval = 30 + rt::irandom(interval_limit);
}

bool mansion3_sky_bg1::hero_inside_band(double hero_y) const
{
    const rt::Box b = box();
    return hero_y > b.top - 128 && hero_y < b.bottom + 180;
}

void mansion3_sky_bg1::on_step()
{
    rt::Instance* h = combat::hero();
    if (!h || !hero_inside_band(h->y)) return;
    const rt::View& v = rt::view();
    const double top = std::min(y, v.y);
    // The rain starts above the sky or the view, whichever is higher, and reaches 120 px past both
    // sides of the 384 px view.
    fx::burst(emitter, fx::rectangle(v.x - 120, top - 8, v.x + 504, top), pt::rain_heavy_se, 2);
    const double splash = box().bottom - 24;
    fx::burst(emitter, fx::rectangle(v.x, splash - 1, v.x + 384, splash), pt::rain_ground_se, 2);
    // Below this line it still rains, but the flash counter stands still and keeps its value.
    if (h->box().bottom > box().bottom + 32) return;
    counter += 1;
    if (counter < interval) return;
    create_screenflash(5, 800);
    counter = 0;
    // A long wait ends in a double flash.
    interval = interval >= 450 ? 24 : 30 + rt::irandom(interval_limit);
}

void mansion3_sky_bg1::on_room_end() { rt::particle_emitter_destroy(emitter); }

void mansion3_sky_bg1::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void mansion3_sky_bg1::on_draw() { rt::draw_sprite(sprite, 0, rt::view().x, y); }
