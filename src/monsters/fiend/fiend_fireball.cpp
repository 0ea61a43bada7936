/*
 * Moves a thrown ball down to a floor and turns its landing into a chain of fire columns.
 * fiend_fireball flies until fly sets landed, then creates the first fiend_explosion in that same
 * step and burns out. Each column creates the next one ahead of itself and places its own hitbox,
 * so the chain needs no controller. Whoever creates a ball sets its sideways speed and destination
 * afterwards, and xscale gives the direction to ball and columns alike.
 */
#include "monsters/fiend/fiend_fireball.hpp"

#include "combat/hazards.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(fiend_fireball, rt::Instance)
MK_CLASS(elite_wizard_fireball, fiend_fireball)
MK_CLASS(fiend_explosion, rt::Instance)

namespace {
// Walls are found by moving one pixel at a time; the bound ends such a loop even if nothing solid
// turns up.
constexpr int fly_up_to = 600; // a bound on every walk-until-solid loop
}

void fiend_fireball::on_create()
{
    float_x = x, float_y = y;
    v_move = 1;
    explode = 0;
    landed = false;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void fiend_fireball::on_step()
{
    if (g::monster_pause) return;
    const double f = xscale < 0 ? -1 : 1;
    const double back = x - 10 * f, ahead = x + 4 * f;
    fx::burst(emitter, fx::diamond(std::min(back, ahead), y - 10, std::max(back, ahead), y + 4), pt::fiend_se, 2);
    if (!landed) {
        fly();
        // One that never meets a floor (thrown over a pit) goes once it is below the room.
        if (!landed && box().top > rt::world().room_height()) return destroy();
        if (!landed) return;
    }
    // Landed: it lights the first column and burns out on the spot.
    if (explode == 0) {
        // explode is 0 only on the landing step, so one chain is lit. Image 2 then shows for
        // counts 1 to 7 and image 3 until the ball goes at 15.
        if (auto* e = rt::create<fiend_explosion>(x + 4 * f, y + 4, layer())) {
            e->number = 1;
            e->xscale = f;
        }
    }
    explode += 1;
    image = explode <= 7 ? 2 : 3;
    if (explode >= 15) destroy();
}

void fiend_fireball::fly()
{
    const double f = xscale < 0 ? -1 : 1;
    // A thrown ball goes from 1.5 to 4 in half-pixel gains, while one with no sideways speed drops
    // straight. The gain follows xscale, so h_move must have the same sign to speed up.
    if (std::abs(h_move) > 0 && std::abs(h_move) < 4) h_move += 0.5 * f;
    if (v_move < 4) v_move += 0.5; // also from rest, for a shot dropped with no fall speed
    image = v_move > 2 ? 1 : 0;

    // Sideways movement is settled before the fall. At a wall the ball closes the gap pixel by
    // pixel, loses its sideways speed and goes on falling along the wall.
    if (h_move != 0 && combat::wall_meets(*this, rt::round(float_x + h_move), y)) {
        const double d = rt::sign(h_move);
        for (int i = 0; i < fly_up_to && !combat::wall_meets(*this, x + d, y); ++i) x += d;
        float_x = x;
        h_move = 0;
    }
    float_x += h_move;
    x = rt::round(float_x);

    // Walls stop it at any height, whatever destination says; only platforms wait for that line.
    if (combat::wall_meets(*this, x, rt::round(float_y + v_move))) {
        for (int i = 0; i < fly_up_to && !combat::wall_meets(*this, x, y + 1); ++i) y += 1;
        float_y = y;
        h_move = v_move = 0;
        landed = true;
        return;
    }
    // The probe reaches 5 px plus one step's fall below the origin. With destination 200 and a
    // fall of 4, platforms begin to count at float_y 191.
    if (destination <= float_y + 5 + v_move)
        if (auto* p = rt::collision_rectangle<platform>(x - 4, y + 5, x + 4, float_y + 5 + v_move)) {
            // Puts the bottom of the box, not the origin, on the platform's line.
            y = p->y - (box().bottom - y);
            float_y = y;
            h_move = v_move = 0;
            landed = true;
            return;
        }
    float_y += v_move;
    y = rt::round(float_y);
}

void fiend_fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void elite_wizard_fireball::on_create()
{
    fiend_fireball::on_create();
    // Must follow the base on_create, which sets the fall speed to 1. fly then adds 0.5 on the
    // first step.
    v_move = 0;
    destination = g::view_bot - 70;
}

// ---- fiend_explosion

void fiend_explosion::on_create()
{
    emitter = rt::particle_emitter_create(g::se_system1);
    rt::play_sound_at(snd_fiend_explosion, x, y, {120, 400, 1}, {.priority = 20});
}

void fiend_explosion::on_step()
{
    if (g::monster_pause) return;
    const double f = xscale < 0 ? -1 : 1;
    count += 1;
    // Each image lasts two steps. The sprite needs at least three images, or the column would be
    // gone before count reaches explode_delay and would light nothing.
    if (count >= explode_speed * frame_count()) return destroy();
    if (count == explode_delay) {
        // The chain ends at a wall and at a ledge: 8 px ahead there must be open space with a wall
        // or platform right beneath it. A blocked column still gets its own hitbox.
        const bool blocked = combat::wall_meets(*this, x + 8 * f, y) ||
                             (!combat::wall_at(x + 8 * f, y + 1) && !combat::platform_at(x + 8 * f, y + 1));
        if (!blocked && number < number_max)
            // The next column is of the same kind, so that a kind's own spacing and reach carry down the chain.
            if (auto* next = static_cast<fiend_explosion*>(cls().create(x + x_shift * f, y, layer()))) {
                next->number = number + 1;
                next->xscale = f;
            }
        if (auto* b = rt::create<monster_hitbox>(x - 2 * f, y, layer())) {
            b->xscale = explosion_xscale * f;
            b->yscale = -explosion_yscale; // rising from the column's base
            // With a sprite of 10 images this is 2 * (10 - 4) = 12 steps, while the column itself
            // lasts until count 20.
            b->timers[0] = explode_speed * (frame_count() - 4);
        }
    }
    image = count / explode_speed;
    if (image >= 2) {
        const double back = x - 6 * f, ahead = x + part_width * f;
        const rt::SpriteData* d = rt::sprite_data(sprite);
        const double top = d ? y - d->origin_y : box().top; // the flame's tip, not its hurting box
        fx::aim(emitter, fx::rectangle(std::min(back, ahead), top + 8, std::max(back, ahead), y));
        rt::particle_emitter_burst(emitter, pt::fiend_se, part_number);
    }
}

void fiend_explosion::on_clean_up() { rt::particle_emitter_destroy(emitter); }
