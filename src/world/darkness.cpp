/*
 * Draws a dark overlay with a round hole of light centred on the hero. The two triggers only set
 * flags on a single shared overlay, which the first touch of an "on" trigger creates. Its step
 * reads those flags to shrink or widen the circle, and its draw builds the picture from the
 * resulting radius.
 */
#include "world/darkness.hpp"

#include "combat/player_playable.hpp"
#include "core/transition_fade.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

MK_CLASS(vision_darkness, rt::Instance)
MK_CLASS(vision_darkness_on, rt::Instance)
MK_CLASS(vision_darkness_off, rt::Instance)

namespace {
constexpr double overlay_depth = 30; // in front of the level, behind the heads-up layers nearer the viewer
constexpr int view_w = 384, view_h = 216;
constexpr int darken_row = 1;
} // namespace

void vision_darkness::on_create() { vision_surface = rt::surface_create(view_w, view_h); }

// Swings radius_delta between 0 and 6, one px every 15 steps, turning round at either end; a full
// breath takes 180 steps.
void vision_darkness::pulse()
{
    radius_delta_frame += 1;
    if (radius_delta_frame < radius_delta_speed) return;
    radius_delta_frame = 0;
    radius_delta += radius_delta_add;
    if (radius_delta >= radius_delta_max || radius_delta <= radius_delta_min) radius_delta_add = -radius_delta_add;
}

void vision_darkness::on_step()
{
    // Runs before the active test, so the overlay is already on the hero when it is switched on.
    if (const player_playable* hero = rt::nearest<player_playable>(x, y)) x = hero->x, y = hero->y;
    if (!active) return;
    pulse();
    // Closing takes 18 steps, from 24 units to 6, or 192 px to 48 px before the pulse. An opening
    // asked for meanwhile waits until turn_on clears. Once fully open, turn_on is set again so
    // that the next activation closes in anew.
    if (turn_on) {
        if (radius > radius_min) radius -= 1;
        if (radius <= radius_min) turn_on = false;
    } else if (turn_off) {
        if (radius < radius_max) radius += 1;
        if (radius >= radius_max) active = turn_off = false, turn_on = true;
    }
}

void vision_darkness::on_draw()
{
    if (!active) return;
    if (!rt::surface_exists(vision_surface)) vision_surface = rt::surface_create(view_w, view_h);
    const rt::View& v = rt::view();
    const double cx = x - v.x, cy = y - v.y, r = bright_radius();
    // The darkened ring: everything outside the bright circle is repainted darker.
    rt::set_target(vision_surface);
    rt::clear_target(0);
    rt::draw_circle(cx, cy, r, rt::clear);
    rt::reset_target();
    rt::recolour(rt::palette_map({asset::spr_darken_palette, darken_row}), vision_surface, v.x, v.y);
    // And black beyond the ring.
    rt::set_target(vision_surface);
    // The same surface serves both passes, so the ring must be on screen before this wipes it.
    // Fully closed, black starts 128 px from the hero plus the pulse.
    rt::clear_target(0);
    rt::draw_circle(cx, cy, r + radius_void, rt::clear);
    rt::reset_target();
    rt::draw_surface(vision_surface, v.x, v.y);
    rt::surface_free(vision_surface);
}

// ---- Triggers

void vision_darkness_on::setup(rt::ClassSetup& c) { c.collides<&vision_darkness_on::touch_hero>(); }

void vision_darkness_on::touch_hero(player_playable&)
{
    vision_darkness* d = rt::first<vision_darkness>();
    if (!d) d = rt::create_at_depth<vision_darkness>(x, y, overlay_depth);
    if (d && !d->active) d->active = true;
}

void vision_darkness_off::setup(rt::ClassSetup& c) { c.collides<&vision_darkness_off::touch_hero>(); }

void vision_darkness_off::touch_hero(player_playable&)
{
    if (vision_darkness* d = rt::first<vision_darkness>(); d && d->active) d->turn_off = true;
}
