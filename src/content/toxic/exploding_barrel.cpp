/*
 * Runs a drum that burns the hero on lasting contact, falls when nothing holds it up and explodes
 * on a fuse. Contact with the monster activator keeps it active, which gates the acid particles
 * and the burn but not the fuse or the fall. A landing after a long enough drop sets hit;
 * on_step() then counts the fuse, calls blast() and finally destroys the drum.
 */
#include "combat/combat_particles.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/hitboxes.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/waste_props.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(exploding_barrel, breakable)

namespace {
const rt::Sound snd_explosion_alarm{"snd_explosion_alarm"};
const rt::Sound snd_big_impact1{"snd_big_impact1"};
const rt::Sound snd_bonk_1{"snd_bonk_1"};
const rt::Sound snd_small_impact_1{"snd_small_impact_1"};
const rt::Sprite spr_lighten_palette{"spr_lighten_palette"};
constexpr rt::Falloff near_and_far{120, 400, 1};
} // namespace

namespace toxic {
// Shrinks the box, most of all at the bottom: 0, 0, 32, 32 becomes 2, 2, 30, 24.
rt::Box burn_box(const rt::Box& b) { return {b.left + 2, b.top + 2, b.right - 2, b.bottom - 8}; }

// limit belongs to the caller and counts unbroken steps of contact; a single step apart, or
// invulnerability, clears it. With a threshold of 3 the hurt comes on the fourth step, and again
// each step while contact lasts.
void burn_contact(int& limit, int threshold, const rt::Box& burn)
{
    rt::Instance* h = combat::hero();
    const bool touching =
        h && !combat::facts(*h).invul && h->meets_rectangle(burn.left, burn.top, burn.right - 1, burn.bottom - 1);
    if (!touching) {
        limit = 0;
        return;
    }
    limit += 1;
    if (limit > threshold) combat::hurt_hero(*h);
}
} // namespace toxic

void exploding_barrel::setup(rt::ClassSetup& c) { c.collides<&exploding_barrel::touch_activator>(); }

void exploding_barrel::on_create()
{
    breakable::on_create();
    in_background = true;
    summoned = true;
    float_y = y;
    se1 = rt::particle_emitter_create(g::se_system1);
}

void exploding_barrel::touch_activator(monster_activator&)
{
    active = true;
    // Each contact sets the timer again, so active drops only once the activator has moved off.
    timers[out_of_play] = 2;
}

void exploding_barrel::on_timer(int n)
{
    breakable::on_timer(n);
    if (n == out_of_play) active = false;
}

void exploding_barrel::on_step()
{
    if (g::monster_pause) return;
    const rt::Box b = box();
    if (active) {
        if (rt::one_in(5)) fx::burst(se1, fx::rectangle(b.left, b.top, b.right, b.bottom), pt::acid_coffin1, 1);
        if (rt::one_in(5)) fx::burst(se1, fx::rectangle(b.left, b.top, b.right, b.bottom), pt::acid_coffin2, 1);
        toxic::burn_contact(limit, threshold, toxic::burn_box(b));
    }
    if (hit) {
        frame += 1;
        if (frame == 1) alarm_sound = rt::play_sound_at(snd_explosion_alarm, x, y, near_and_far, {.priority = 30});
        // With blink_cd at 4, frames 1 to 3 are lit, 4 to 7 are not, and so on.
        blink = (frame / blink_cd) % 2 == 0;
        // Matched by equality so that the blast happens once; the drum then stays, drawing its
        // circle, until frame_exploded.
        if (frame == frame_explode) blast();
        if (frame >= frame_exploded) {
            destroy();
            return;
        }
    }
    fall();
}

void exploding_barrel::fall()
{
    if (!falling && !place<wall>(x, y + 1) && !place<platform>(x, y + 1)) {
        falling = true;
        fall_distance = 0;
    }
    if (!falling) return;
    if (y_speed < y_speed_max) y_speed += y_speed_delta;
    // Rising after a bounce subtracts, so this is the net drop since the fall began. It is not
    // reset by a bounce.
    fall_distance += y_speed;
    // Only walls stop a falling drum: it drops through one-way floors.
    if (y_speed > 0)
        if (rt::Instance* w = place<wall>(x, y + y_speed)) {
            // A fast landing bounces: a speed of 5 becomes -2. Below 1 the drum settles on the
            // wall's top instead.
            if (y_speed >= 1) {
                rt::play_sound_at(snd_bonk_1, x, y, near_and_far, {.priority = 30});
                y_speed = -0.4 * y_speed;
                if (fall_distance >= explode_distance) hit = true;
            } else {
                rt::play_sound_at(snd_small_impact_1, x, y, near_and_far, {.priority = 30});
                y = float_y = w->box().top;
                y_speed = 0;
                falling = false;
                return;
            }
        }
    float_y += y_speed;
    // float_y keeps the fraction; adding a speed of 0.4 to the rounded y would never move it.
    y = std::nearbyint(float_y);
}

void exploding_barrel::blast()
{
    exploded = true;
    for (rt::Instance* hb : {static_cast<rt::Instance*>(rt::create<monster_hitbox>(x, y, layer())),
                             static_cast<rt::Instance*>(rt::create<charged_hitbox>(x, y, layer()))}) {
        if (!hb) continue;
        hb->sprite = spr_empty_hitbox_center_round;
        hb->xscale = hb->yscale = explode_radius;
        hb->timers[0] = 5;
        if (auto* c = dynamic_cast<charged_hitbox*>(hb)) c->damage = 10;
    }
    // Cuts off a blast sound already playing, so that several drums going up together do not stack
    // it.
    rt::stop(snd_big_impact1);
    rt::play_sound_at(snd_big_impact1, x, y, near_and_far, {.priority = 30});
    rt::stop(alarm_sound);
    const double r = blast_radius();
    fx::burst(se1, fx::ellipse(x - r, y - r, x + r, y + r),
              {{pt::acid_coffin1, 10 * explode_radius}, {pt::acid_coffin2, 3 * explode_radius}});
}

void exploding_barrel::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = blink && !exploded ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{}});
    // The circle uses the same radius as the particle burst.
    if (exploded) rt::draw_circle(x, y, blast_radius(), rt::ega::light_green);
}

void exploding_barrel::on_clean_up()
{
    // The drum can be destroyed in mid-fuse, and the alarm must not outlast it.
    rt::stop(alarm_sound);
    rt::particle_emitter_destroy(se1);
}
