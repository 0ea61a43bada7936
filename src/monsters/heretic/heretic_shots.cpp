/*
 * Runs the two things the caster leaves in the level, a bomb that flies to a spot and bursts, and
 * a snare that waits on the floor for a hero. Both advance a frame counter once a step, stop while
 * monsters are paused, and destroy themselves when their sequence is over. The bomb learns its
 * course from a timer after creation, while the snare moves from waiting to shut through
 * touch_hero(). A hero held by the snare is freed through release(), however the snare ends.
 */
#include "monsters/heretic/heretic_shots.hpp"

#include "combat/breakable.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/heretic/heretic.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(heretic_fireball, rt::Instance)
MK_CLASS(heretic_trap, rt::Instance)

namespace {
constexpr rt::Colour hex_red = rt::palette_colours[rt::ega::light_red];
const rt::Sound snap_sound{"snd_bark_short"}; // the jaws slamming shut

// Null, or a hero that is not a player, is passed over, so release() can hand in a reference that
// has gone empty.
void set_rooted(rt::Instance* h, bool on)
{
    if (h && h->is<player>()) static_cast<player*>(h)->rooted = on;
}
bool rooted(const rt::Instance* h) { return h && h->is<player>() && static_cast<const player*>(h)->rooted; }
} // namespace

// ---- heretic_fireball

void heretic_fireball::on_create()
{
    dest_x = x, dest_y = y;
    fx = x, fy = y;
    visible = false;
    active = exploded = false;
    frame = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
    timers[wake] = 1; // the caster sets the destination first
}

void heretic_fireball::on_timer(int n)
{
    if (n != wake) return;
    active = true;
    // The speed spreads the way over 24 steps: 240 px gives 10 px a step. With no destination set
    // it stays 0, and on_step() skips the flight.
    if (dest_x != x || dest_y != y) {
        move_speed = rt::point_distance(x, y, dest_x, dest_y) / move_frames;
        dest_dir = rt::point_direction(x, y, dest_x, dest_y);
    }
}

void heretic_fireball::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    if (frame <= move_frames && move_speed != 0) {
        rt::particles_burst(g::se_system1, x, y, pt::heretic_fireball_trail, 1);
        const double px = fx, py = fy;
        fx += rt::lengthdir_x(move_speed, dest_dir);
        fy += rt::lengthdir_y(move_speed, dest_dir);
        x = rt::round(fx), y = rt::round(fy);
        // Three puffs spread over the step just flown, so a fast bomb leaves no gaps in its trail.
        for (int i = 1; i <= 3; ++i)
            rt::particles_burst(g::se_system1, px + (fx - px) * i / 3, py + (fy - py) * i / 3,
                                pt::heretic_fireball_small, 1);
    } else {
        visible = true;
        // Sets the exact destination, removing what rounding error the flight has gathered.
        x = fx = dest_x, y = fy = dest_y;
        if (rt::irandom(3) == 0) rt::particles_burst(g::se_system1, x, y, pt::heretic_fireball_small, 1);
        const int n = frame_count();
        // The last image gets a single step: with 4 images the cycle is 10 steps, three each for
        // images 0 to 2 and one for image 3.
        image = ((frame - move_frames) % (3 * n - 2)) / frame_speed;
        // The last image is held during frames 61 to 69, 80 to 89 and 100 to 109.
        if (frame > explode_frame && frame % explode_delay < 10) image = n - 1; // the blink before it bursts
    }
    // 60 + 3 * 20 = 120. The bomb then stays until frame 126 so that the disc can be seen.
    const int burst_at = explode_frame + 3 * explode_delay;
    if (frame == burst_at) {
        exploded = true;
        rt::particles_burst(g::se_system1, x, y, pt::heretic_fireball_small, 20);
        fx::burst(emitter, fx::ellipse(x - 36, y - 36, x + 36, y + 36).gaussian(), pt::heretic_fireball_trail, 50);
        if (auto* b = rt::create<monster_hitbox>(x, y, layer())) {
            b->sprite = spr_empty_hitbox_center_round;
            b->xscale = b->yscale = explode_radius;
            b->timers[0] = 5;
        }
        rt::play_sound_at(snd_medium_impact_1, x, y, {120, 400, 1}, {.priority = 30});
    }
    if (frame >= burst_at + 6) destroy();
}

void heretic_fireball::on_draw()
{
    if (visible) draw_self();
    if (exploded) rt::draw_circle(x, y, explode_radius * 8, hex_red);
}

void heretic_fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- heretic_trap

void heretic_trap::on_create()
{
    // Remembered because set_depth() is used to move the snare behind or in front of things;
    // on_timer() puts it back here.
    layer_start = layer();
    emitter = rt::particle_emitter_create(g::se_system1);
    fx::aim(emitter, fx::rectangle(x - 7, box().bottom - 1, x + 7, box().bottom).inverse_gaussian());
}

// Both timers are set again on each step their condition holds, so they run out only after it has
// stopped. That is what makes the touches count as a row.
void heretic_trap::on_timer(int n)
{
    if (n == touch_lapse) activation = 0;
    if (n == behind_lapse) set_layer(layer_start);
}

void heretic_trap::on_step()
{
    if (g::monster_pause) return;
    // Any heretic in the level keeps the snare going, not just the one that laid it. Otherwise the
    // counter jumps to its limit, and the snare ends in this same step, waiting or shut.
    if (!rt::exists<heretic>()) frame = active ? trap_frames : duration; // its caster is gone: it lets go
    frame += 1;
    const int n = frame_count();
    if (!active) {
        image = frame % 2;
        if (rt::irandom(9) == 0) rt::particle_emitter_burst(emitter, pt::heretic_trap_se, 1);
        if (frame > duration) {
            burst(16);
            return destroy();
        }
        if (rt::Instance* h = combat::hero(); h && overlaps(*h)) touch_hero(*h);
        // Seen behind a crate or a barrel it stands under, not over it.
        rt::each<breakable>([&](breakable& b) {
            // touch_hero() may have closed the snare a moment ago and put it in front of the hero;
            // testing active again keeps a crate from pushing it back.
            if (!active && !b.in_background && overlaps(b)) {
                set_depth(b.depth() + 5);
                timers[behind_lapse] = 2;
            }
        });
        return;
    }
    image = frame / attack_speed;
    rt::Instance* h = caught_object.get();
    // Holding a hero, it stays until frame 90; shut on nothing, it goes as soon as its pictures
    // have run out.
    if (frame >= trap_frames || (!caught && frame / attack_speed >= n)) {
        release();
        burst(20);
        return destroy();
    }
    if (!caught || !h) return;
    set_depth(h->depth() - 5);
    if (image >= n - 1 && rooted(h)) image = n - 2 + frame % 2; // the jaws grinding on the held hero
    // The jaws hold from the third image on, and only while the hero is within 3 px of the middle.
    // Until the last image he can still walk out.
    if (image >= 2 && !rooted(h)) {
        if (std::abs(h->x - x) <= 3)
            set_rooted(h, true);
        else if (image >= n - 1) {
            caught = false; // he slipped out before the jaws met
            caught_object = {};
        }
    }
}

void heretic_trap::touch_hero(rt::Instance& h)
{
    const combat::hero_facts f = combat::facts(h);
    // The hero must stand on the same floor line as the snare, not merely overlap it.
    if (f.grounded > 0 && h.box().bottom == box().bottom && !f.invul) {
        active = caught = true;
        caught_object = &h;
        // Starts past the first image, since 3 / attack_speed is already 1.
        frame = 3;
        set_depth(h.depth() - 5);
        rt::play_sound_at(snap_sound, x, y, {120, 400, 1}, {.priority = 20});
        return;
    }
    activation += 1;
    timers[touch_lapse] = 2;
    if (activation > activation_limit) {
        active = true;
        frame = 0;
        rt::play_sound_at(snap_sound, x, y, {120, 400, 1}, {.priority = 20});
    }
}

void heretic_trap::release()
{
    // A snare that holds nobody must not free a hero rooted by another one. Clearing caught also
    // makes the second call, from on_destroy(), do nothing.
    if (caught) set_rooted(caught_object.get(), false);
    caught = false;
    caught_object = {};
}

void heretic_trap::burst(int count)
{
    fx::burst(emitter, fx::rectangle(x - 6, y - 12, x + 6, y), pt::heretic_trap_destroy, count);
}

// A snare removed any other way (a room clean-up aside) still lets its hero go.
void heretic_trap::on_destroy() { release(); }

void heretic_trap::on_clean_up() { rt::particle_emitter_destroy(emitter); }
