/*
 * Carries the hero through the crypt by moving him, the view bounds and the camera's remembered
 * position together, so that separate stretches join without a visible jump. Destroying the lever
 * makes the first shift, down into the lower hall, and touching the seam makes the second. The
 * ghost sleeps until the hero is near, then sweeps left until it leaves the room or its candle
 * charges are used up. The doors at the end choose their room by the enhanced flag.
 */
#include "content/graveyard/levels/baphometh_intro.hpp"

#include "combat/artifacts.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/gold_pickups.hpp"
#include "world/justice.hpp"
#include "world/level_camera.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(graveb_ghost, rt::Instance)
MK_CLASS(grave_ghost_candle, mansion_battery_slot)
MK_CLASS(graveb_lever1, lever_active)
MK_CLASS(graveb_event2, rt::Instance)
MK_CLASS(graveb_door_arena, exit_door)
MK_CLASS(graveb_door_elite, graveb_door_arena)

namespace {
const rt::Sprite spr_ghost_palette{"spr_ghost_palette"};
const rt::Sound snd_banshee_scream{"snd_banshee_scream"};
using namespace world;
const rt::Music msc_bg_danger1{"msc_bg_danger1"};
// The candles are four consecutive artifact numbers, 61 to 64.
constexpr int first_ritual_candle = 61, ritual_candles = 4;
constexpr rt::Colour dark_red = rt::palette_colours[rt::ega::red];

// The approach's camera: wide over the upper crypt, the lower hall by the hero's side of each zone.
const ZoneTable baphometh_intro_zones{
    camera_zone("graveb_camera_change1", hero_y > zone_y, {.l = 400, .r = 1040}, {.l = 208, .r = 1168}, glide_full),
    camera_zone("graveb_camera_change2", hero_y > zone_y, {.l = 128, .r = 1312}, {.l = 400, .r = 1040}, glide_full),
    camera_zone("graveb_camera_change3", hero_x < zone_x + 16, {.l = 16, .r = 400}, {.l = 400, .r = 1040}, glide),
    deferred_zone("graveb_camera_change4", {.l = 16, .r = 1616}, 1, hero_x < zone_x, {.l = 16, .r = 400},
                  {.l = 400, .r = 1616}, glide_full),
};

level_camera* camera() { return rt::first<level_camera>(); }
} // namespace

// ---- the chasing ghost

void graveb_ghost::on_create()
{
    image_speed = 0;
    image = asleep_first;
    charges = 0;
    for (int i = 0; i < ritual_candles; ++i) charges += combat::artifact(first_ritual_candle + i) > 0 ? 1 : 0;
    // Decided once, at creation: only a hero who holds all four candles can dispel the ghost. With
    // three, charges still reaches 0 but the ghost stays.
    dispell = charges >= ritual_candles;
}

void graveb_ghost::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    player* h = rt::first<player>();
    if (!active) {
        if (image > asleep_last) frame = asleep_first * frame_speed, image = asleep_first;
        if (h && rt::point_distance(x, y, h->x, h->y) < 72) {
            rt::play_sound_at(snd_banshee_scream, x, y, {120, 400, 1}, {.priority = 20});
            active = true;
            frame_speed = 4;
            // The frame is rebased because frame_speed has just changed: image 21 at 4 steps an
            // image is frame 84. Left alone, the old count would land on an unrelated image.
            frame = awake_first * frame_speed;
            image = awake_first;
        }
        return;
    }
    // Speeds up by 0.01 a step to 1.25, which takes about 125 steps. After that the distance to
    // the hero sets the pace: 200 away it moves 9 a step, and within about 28 it falls back to its
    // base speed.
    if (x_speed < x_speed_min) {
        x_speed += x_speed_delta;
        x -= x_speed;
    } else {
        x -= std::max(x_speed, h ? 0.045 * std::abs(x - h->x) : 0.0);
    }
    if (image >= frame_count()) frame = awake_loop * frame_speed, image = awake_loop;
    // It takes the hero whatever his guard, unless he is out of sight in a passage or held by a scene.
    if (h && h->visible && !g::player_pause && overlaps(*h)) {
        h->invul = false;
        h->hp = 0;
        combat::hurt_hero(*h);
    }
    if (x <= 0) destroy();
}

void graveb_ghost::on_timer(int n)
{
    // Each firing of this timer uses up one charge.
    if (n != candle_lit) return;
    charges -= 1;
    if (dispell && charges <= 0) {
        create_screenshake_v(8, 6);
        rt::play_sound_at(snd_monster_scream_loud_1, x, y, {120, 400, 1}, {.priority = 30});
        destroy();
    }
}

void graveb_ghost::on_draw()
{
    const rt::View& v = rt::view();
    if (!rt::surface_exists(ghost_surface)) ghost_surface = rt::surface_create(v.width, v.height);
    rt::set_target(ghost_surface);
    rt::clear_target();
    // The surface covers just the view, so the sprite is drawn relative to the view's corner and
    // the result is put back at that corner.
    rt::draw_sprite(sprite, image, x - v.x, y - v.y, {.xscale = xscale});
    rt::reset_target();
    // The ghost is the scene behind it seen through its colours.
    rt::recolour(rt::palette_map({spr_ghost_palette, 1}), ghost_surface, v.x, v.y);
    rt::surface_free(ghost_surface);
}

void graveb_ghost::on_clean_up() { rt::surface_free(ghost_surface); }

// ---- the lever

void graveb_lever1::on_create()
{
    lever_active::on_create();
    timers[blink] = 90;
}

void graveb_lever1::on_timer(int n)
{
    if (n == blink) {
        // Goes straight to breakable, past lever_active, whose handler sees only the other timers.
        breakable::on_timer(n);
        image = image > 0 ? 0 : 1;
        timers[blink] = 90;
        return;
    }
    lever_active::on_timer(n);
}

// Hits count only while the lever is on screen and the hero is less than 170 away; others are
// dropped before the base class sees them.
void graveb_lever1::take_damage()
{
    const player* h = rt::first<player>();
    if (!h || !on_screen_check_other(*this, -32, 16) || rt::point_distance(x, y, h->x, h->y) >= 170) return;
    lever_active::take_damage();
}

void graveb_lever1::on_destroy()
{
    g::view_top = 688, g::view_bot = 912, g::view_r = 416;
    // The hero's y and real_y and the camera's previous view move by the same 464, so he keeps his
    // place in the picture. Change one and the others must follow.
    if (player* h = rt::first<player>()) h->y += 464, h->real_y += 464;
    if (level_camera* c = camera()) c->prev_y_view += 464;
    create_screenflash_color(8, dark_red, 20);
    core::music_stop(0, 0);
    core::music_play(60, 5, msc_bg_danger1);
}

// ---- the seam

void graveb_event2::setup(rt::ClassSetup& c) { c.collides<&graveb_event2::touch_hero>(); }

void graveb_event2::touch_hero(player& hero)
{
    // The shift takes 352 off the view's x, so waiting until it is past 464 leaves it beyond 112,
    // clear of the new left bound of 0.
    if (rt::view().x <= 464) return;
    // These are relative shifts and the seam stays in place, so it relies on the move carrying the
    // hero out of its box. From the lever's 688 and 912 the bounds become 928 and 1152.
    g::view_top += 240, g::view_bot += 240;
    hero.y += 240, hero.real_y += 240;
    hero.x -= 352, hero.real_x -= 352;
    if (level_camera* c = camera()) c->prev_y_view += 240, c->prev_x_view -= 352;
    g::view_l = 0, g::view_r = 1616;
}

// ---- the approach's placed pieces

void graveb_door_arena::on_create()
{
    exit_door::on_create();
    dest_x = -1;
    // The enhanced flag must be set before on_create runs, which is why graveb_door_elite sets it
    // in its constructor.
    dest_y = rt::Room::find(enhanced ? "room_baphometh_elite" : "room_baphometh").index();
    next_area = false; // the plain up arrow: no next-area label over a boss door
}

MK_PRESET(justice, graveb_justice)
{
    self.justice_score_max = 3000;
    self.justice_score_min = 2000;
}
MK_PRESET(ceiling_drop, graveb_drip1) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(ceiling_drop, graveb_drip2) { self.particle_drop = pt::drop_dk_red; }
