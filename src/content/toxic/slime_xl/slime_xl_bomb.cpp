// The side maw's acid bombs: each arcs to its own spot on the floor, settles and sinks, swells, blinks and bursts
// in a wide green blast. Two blows break one before it goes off. And the goo the body leaves where it hops.
#include "combat/hazards.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "monsters/beast/ram.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

// Runs one bomb as a small state machine: flight eases it to the destination its maker set, landed
// lets it sink for a random while, and fuse plays the swelling and ends in the blast and its
// removal. The step handler drives this by counting steps, while damage and drawing read the flags
// the states leave behind. Each bomb owns a particle emitter, made on creation and given back on
// clean-up. The goo at the end is an acid puddle with its own sprite and life.
MK_CLASS(slime_xl_bomb, monster)
MK_CLASS(slime_xl_floor_goo, acid_puddle)

namespace {
constexpr int targetable_after = 12, blast_steps = 5;
constexpr double ease = 0.1;
} // namespace

slime_xl_bomb::slime_xl_bomb() { sprite = spr_slime_xl_bomb; }

void slime_xl_bomb::on_create()
{
    // The body tells where the bomb goes and its phase before this runs.
    const double to_x = dest_x, to_y = dest_y;
    const int body_phase = phase;
    monster::on_create();
    dest_x = to_x;
    dest_y = to_y;
    phase = body_phase;
    summoned = true;
    small = true;
    is_target = false;
    timers[arm] = targetable_after;
    in_background = true;
    pushable = false;
    xscale = rt::choose({-1.0, 1.0});
    hp_max = hp = 2;
    idle_pause = 4 + rt::irandom(24);
    // Steps per fuse frame, so phase must be back in place by now: the second phase takes one step
    // less for each frame.
    attack_speed = rt::irandom_range(6, 7) - phase;
    arc_time = 16;
    state = flight;
    state_counter = 0;
    blink = exploded = false;
    float_x = x;
    float_y = y;
    image = 0;
    acid_se1 = rt::particle_emitter_create(g::se_system1);
}

void slime_xl_bomb::on_clean_up()
{
    rt::particle_emitter_destroy(acid_se1);
    monster::on_clean_up();
}

void slime_xl_bomb::on_timer(int n)
{
    // The bomb cannot be hit until this timer fires, and one that has exploded is not made a
    // target again.
    if (n == arm && !exploded)
        is_target = true;
    else
        monster::on_timer(n);
}

void slime_xl_bomb::take_damage()
{
    if (!is_target) return;
    // Raised across the base call so that a killing blow is handled with it set; a bomb that
    // survives drops it again.
    summoned = true;
    monster::take_damage();
    if (hp > 0) summoned = false;
}

void slime_xl_bomb::on_step()
{
    // Bombs go off whether the activator holds them or not.
    if (g::monster_pause) return;
    if (!rt::particle_emitter_exists(acid_se1)) acid_se1 = rt::particle_emitter_create(g::se_system1);
    state_counter += 1;
    const int a = attack_speed, n = frame_count();
    switch (state) {
    case flight: fly(); break;
    case landed:
        y += y_delta;
        if (rt::one_in(3)) fx::burst(acid_se1, fx::rectangle(box()), pt::acid_coffin2, 1);
        if (state_counter >= idle_pause) enter(fuse);
        break;
    case fuse:
        image = std::min(state_counter / a, n - 1);
        if (image < n - 5) y += y_delta;
        if (!exploded && rt::one_in(3)) fx::burst(acid_se1, fx::rectangle(box()), pt::acid_coffin2, 1);
        // With 10 frames at 6 steps each, the last frame shows from step 54, the blink runs over
        // steps 61 to 72, the blast comes at 84 and the bomb goes at 90.
        blink = state_counter > n * a && state_counter <= (n + 2) * a;
        // An exact match, so the blast is set off once; the bomb then stays for another `a` steps
        // to draw its ring.
        if (state_counter == (n + 4) * a) explode();
        if (state_counter >= (n + 5) * a) destroy();
        break;
    default: break;
    }
}

void slime_xl_bomb::fly()
{
    const double px = x, py = y;
    double tx = float_x + ease * (dest_x - float_x);
    double ty = float_y + ease * (dest_y - float_y);
    // The lift of the arc, steep at first and gone by the end of it.
    if (state_counter < arc_time) ty -= rt::round(16.0 / state_counter);
    if (std::abs(float_x - dest_x) > 1) {
        float_x = tx;
        x = rt::round(float_x);
    } else {
        x = dest_x;
    }
    float_y = ty;
    y = rt::round(float_y);
    fx::burst(acid_se1, fx::line(px, py, x, y), {{pt::acid_coffin1, 1}, {pt::acid_puddle_particle, -2}});
    // x snaps to its goal once it is within a pixel, but y is just rounded, so dest_y has to be a
    // whole number for the bomb to land.
    if (x == dest_x && y == dest_y) {
        fx::burst(acid_se1, fx::rectangle(box()), pt::acid_coffin2, 8);
        enter(landed);
        summoned = false;
    }
}

void slime_xl_bomb::explode()
{
    exploded = true;
    is_target = false;
    summoned = true;
    if (auto* blast = rt::create<monster_hitbox>(x, y, layer())) {
        blast->sprite = spr_empty_hitbox_center_round;
        // One radius scales the hitbox and, times 8, sizes the particles and the drawn circle: 6
        // gives 48 px.
        blast->xscale = blast->yscale = explode_radius;
        blast->timers[0] = blast_steps;
    }
    if (rt::is_playing(snd_big_impact1)) rt::stop(snd_big_impact1);
    rt::play_sound_at(snd_big_impact1, x, y, {120, 400, 1}, {.priority = 30});
    const double r = explode_radius * 8;
    fx::burst(acid_se1, fx::ellipse(x - r, y - r, x + r, y + r), {{pt::acid_coffin1, 60}, {pt::acid_coffin2, 18}});
}

void slime_xl_bomb::on_draw()
{
    rt::Look look{.xscale = xscale};
    if (blink)
        look.palette = {spr_lighten_palette, 1};
    else if (hit)
        look.palette = {spr_monster_hit_palette, status + 1};
    rt::draw_sprite(sprite, image, x, y, look);
    if (exploded) rt::draw_circle(x, y, explode_radius * 8, rt::ega::light_green);
}

// ---- Floor goo

slime_xl_floor_goo::slime_xl_floor_goo() { sprite = spr_slime_xl_goo_floor; }

void slime_xl_floor_goo::on_create()
{
    acid_puddle::on_create();
    sprite = spr_slime_xl_goo_floor;
    // Set after the base on_create; a maker may still shorten it afterwards, as the mouths' globs
    // do.
    life_time = 210;
    xscale = rt::choose({-1.0, 1.0});
}
