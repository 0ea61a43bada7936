/*
 * Alternates two timers: `outward` drifts and widens the ghost, `back` narrows it on the spot
 * until it is hidden and turned round for the next trip. The sign of xscale is the direction of
 * travel throughout. Each tick also refreshes `active`, which on_draw needs before it uses the
 * ghost's shape as a mask for recolouring the screen.
 */
#include "world/wildlife_ghost.hpp"

#include "combat/player.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(wildlife_ghost1, rt::Instance)

void wildlife_ghost1::on_create()
{
    // Scaling keeps the sign, and so the direction the ghost was placed with.
    xscale *= 0.1;
    travel_start = x;
    image_speed = 0;
    timers[outward] = travel_speed;
}

void wildlife_ghost1::look_for_hero()
{
    player* hero = the_hero();
    active = hero && rt::point_distance(x, y, hero->x, hero->y) <= 400 && on_screen_check_other(*this, 16, 16);
}

void wildlife_ghost1::on_timer(int n)
{
    const double side = xscale < 0 ? -1 : 1;
    if (n == outward) {
        look_for_hero();
        visible = true;
        if (std::abs(xscale) < 1) xscale += side * scale_factor;
        x += side;
        const double travelled = std::abs(x - travel_start);
        // Every 20 px the ghost shifts by one pixel up or down. Whole-pixel moves make the exact
        // comparison work.
        if (std::fmod(travelled, 20) == 0) y = y == ystart ? ystart + 1 : ystart;
        if (travelled >= travel_distance) {
            return_back = true;
            timers[back] = travel_speed;
        } else {
            timers[outward] = travel_speed;
        }
    } else if (n == back) {
        look_for_hero();
        // Repeated steps of 0.05 leave rounding errors; the margin stops an extra step below 0.1.
        if (std::abs(xscale) > 0.1 + 1e-9) {
            xscale -= side * scale_factor;
        } else {
            travel_start = x;
            // The flipped sign sends the next trip the other way, after 120 unseen steps.
            xscale = -xscale;
            return_back = false;
            visible = false;
        }
        if (return_back)
            timers[back] = travel_speed;
        else
            timers[outward] = delay;
    }
}

void wildlife_ghost1::on_draw()
{
    if (!active || !visible) return;
    const rt::View& v = rt::view();
    if (!rt::surface_exists(work)) work = rt::surface_create(v.width, v.height);
    rt::set_target(work);
    rt::clear_target();
    // The surface covers just the view, so room coordinates are made relative to its corner.
    rt::draw_sprite(sprite, image, x - v.x, y - v.y, {.xscale = xscale, .yscale = yscale});
    rt::reset_target();
    // What the screen shows inside the ghost's shape, seen through its palette.
    rt::recolour(rt::palette_map({spr_ghost_palette, 1}), work, v.x, v.y);
    rt::surface_free(work);
}

void wildlife_ghost1::on_clean_up() { rt::surface_free(work); }
