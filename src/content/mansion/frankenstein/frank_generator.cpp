/*
 * A breakable generator that takes blows, shows its damage and dies with a shock to the boss.
 * take_damage lowers hp and starts the flash timer; end_hit_flash clears the hit and calls die if
 * no hp is left. The fight's controller reads hit and hp from outside, so both have to stay true
 * to the generator's state between steps.
 */
#include "combat/boss_tether.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/explosion_smoke.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/sparkle.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(frank_generator, breakable)

namespace {
const rt::Sound snd_crumble_2{"snd_crumble_2"}, snd_power_off_1{"snd_power_off_1"};
const rt::Sprite spr_smoke_gray1{"spr_smoke_gray1"};
constexpr rt::Falloff heard{120, 450, 1};
} // namespace

frank_generator::frank_generator() { sprite = spr_frank_generator; }

void frank_generator::on_create()
{
    breakable::on_create();
    hp_max = hp = 32;
    hit = false;
    frame = 0;
    frame_speed = 5;
    in_background = true;
    image_speed = 0;
    tie_to_boss(*this, rt::Class::find("frankenstein"), boss_tether::Holds::while_armoured, rt::c_white,
                rt::make_colour(85, 255, 255)); // its power is the giant's armour
    sparks = rt::particle_emitter_create(g::blood_system1);
    const rt::Box b = box();
    fx::aim(sparks, fx::rectangle(b.left + 10, b.top + 10, b.right - 10, b.bottom - 10));
}

void frank_generator::on_step()
{
    if (g::monster_pause) return;
    // frame counts steps, not images: with 4 images and a speed of 5 it runs from 0 to 19, and
    // each image lasts 5 steps.
    frame += 1;
    if (frame / frame_speed >= frame_count()) frame = 0;
    image = frame / frame_speed;
}

void frank_generator::take_damage()
{
    if (hp <= 0) return; // its death is already on the way
    timers[hit_flash] = 5;
    hit = true;
    // Each blow costs its damage rounded up plus one: 2.5 takes 4, so 32 falls to 28, and even a
    // blow of 0 takes 1. Stopping at zero keeps an overkill from eating into the health total of
    // the other generators.
    hp = std::max(0.0, hp - (std::ceil(damage) + 1));
    if (hp <= hp_max / 2) sprite = spr_frank_generator_w;
    // Death waits one step on the flash timer instead of happening in the middle of the blow.
    // Further blows return at the top, so they can't push it back.
    if (hp <= 0) timers[hit_flash] = 1;

    rt::Instance* h = combat::hero();
    // The armour particle types are shared, so their direction is set again before each burst to
    // throw the pieces away from the hero. With no hero the second range is used.
    const bool hero_right = h && x + 16 < h->x;
    for (const rt::PartType& t : {pt::armor1, pt::armor2})
        hero_right ? t->set_direction(100, 150) : t->set_direction(30, 80);
    rt::particle_emitter_burst(sparks, pt::armor1, 24);
    rt::particle_emitter_burst(sparks, pt::armor3, 24);
    rt::particle_emitter_burst(sparks, pt::armor2, 6);
}

// damage is cleared along with the flash so that it doesn't carry over into the next blow.
void frank_generator::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp <= 0) die();
}

void frank_generator::die()
{
    rt::play_sound_at(snd_crumble_2, x, y, heard, {.priority = 30});
    rt::play_sound_at(snd_power_off_1, x, y, heard, {.priority = 30});
    // The wreck stays where the dynamo stood, behind the figures.
    rt::add_still(layer_start ? layer_start : layer(),
                  {.sprite = spr_frank_generator_dead, .x = x, .y = y, .xscale = xscale, .yscale = yscale});
    // The smoke and the sparks come from the middle of the housing.
    const rt::Box b = box();
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    if (auto* s = rt::create_at_depth<explosion_smoke>(cx, cy, 190)) s->sprite = spr_smoke_gray1;
    for (int i = 0; i < 4; ++i) {
        const double sx = cx + rt::random_range(-4, 4), sy = cy + rt::random_range(-4, 4);
        // The sign and the distance are drawn apart, so each spark flies at least 32 pixels along
        // both axes and none ends near the middle.
        const double dx = rt::choose({-1.0, 1.0}) * rt::random_range(32, 64),
                     dy = rt::choose({-1.0, 1.0}) * rt::random_range(32, 64);
        create_sparkle(sx, sy, sx + dx, sy + dy, 16,
                       rt::palette_colours[rt::one_in(2) ? rt::ega::white : rt::ega::light_magenta]);
    }
    rt::particle_emitter_burst(sparks, pt::frank_generator_death1, 60);
    rt::particle_emitter_burst(sparks, pt::frank_generator_death2, 50);
    // The boss is told before the generator is destroyed; with no boss left, the shock is skipped.
    if (auto* boss = rt::first<frankenstein>()) boss->on_user(frankenstein::take_generator_shock_op);
    destroy();
}

void frank_generator::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.palette = {spr_monster_hit_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
}

void frank_generator::on_clean_up() { rt::particle_emitter_destroy(sparks); }
