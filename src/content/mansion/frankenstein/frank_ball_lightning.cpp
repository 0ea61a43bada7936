/*
 * The ball flies by looking one move ahead: a free path moves it, a wall sends it into bounce,
 * which turns it, slows it and counts the hit. Enough bounces start a chain of timers, from halt
 * through crackle to blow_up, and the explosion's last picture destroys it. A blow from the hero
 * ends it earlier and without the explosion. `explode` shuts off flight, contact damage and
 * further blows once the blast has begun.
 */
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/player_playable.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/sparkle.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(frank_ball_lightning, breakable)

namespace {
const rt::Sound snd_bark_short{"snd_bark_short"}, snd_dynamite_explosion{"snd_dynamite_explosion"};
constexpr rt::Falloff heard{120, 450, 1};
} // namespace

frank_ball_lightning::frank_ball_lightning() { sprite = spr_frank_ball_lightning; }

void frank_ball_lightning::setup(rt::ClassSetup& c) { c.collides<&frank_ball_lightning::touch_hero>(); }

void frank_ball_lightning::on_create()
{
    breakable::on_create();
    const auto* boss = rt::first<frankenstein>();
    // The plain prototype's balls are softened; the enhanced one's are not.
    dif_mult = g::easy_mode && !(boss && boss->elite_type > 0) ? 1 : 0;
    // Softened balls start at speed 3 and begin to stop at 11 bounces; the others start at 4 and
    // take 17.
    speed_mult_start = speed_mult = 4 - dif_mult;
    bumps_max = 17 - 6 * dif_mult;
    in_background = true;
    summoned = true;
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void frank_ball_lightning::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // `frame` counts steps, not pictures: at a frame_speed of 4, steps 0 to 3 show picture 0 and
    // steps 4 to 7 picture 1. The flight loops, while the explosion ends with its last picture.
    if (frame / frame_speed >= frame_count()) {
        if (explode) return destroy();
        frame = 0;
    }
    image = frame / frame_speed;
    if (explode) return;
    const rt::Box b = box();
    fx::burst(se, fx::ellipse(b), pt::frank_ball_lightning1, 1);
    if (!stopped) fly();
}

void frank_ball_lightning::fly()
{
    if (combat::wall_at(x + x_speed * speed_mult, y + y_speed * speed_mult)) return bounce();
    // Once the bounces are used up the ball moves on even frames alone, at half its pace, until
    // halt stops it.
    if (bumps >= bumps_max && frame % 2 != 0) return;
    x += x_speed * speed_mult;
    y += y_speed * speed_mult;
}

void frank_ball_lightning::bounce()
{
    const double px = x + x_speed * speed_mult, py = y + y_speed * speed_mult;
    // The wall's box is taken before the ball is moved below, while the point ahead still lies in
    // that wall.
    const rt::Box against = [&] {
        rt::Instance* w = rt::collision_point<wall>(px, py);
        return w ? w->box() : rt::Box{};
    }();
    bumps += 1;
    rt::play_sound_at(snd_bark_short, x, y, heard, {.priority = 20});
    // A further bounce before the halt starts the 60 steps again.
    if (bumps >= bumps_max) timers[halt] = 60;
    // Closes the gap to the wall in steps of the base speed, so the ball turns at the surface and
    // not up to a full move short of it. The limit of 30 ends the loop if no contact comes.
    for (int i = 0; i < 30 && !combat::wall_meets(*this, x + x_speed, y + y_speed); ++i) x += x_speed, y += y_speed;

    const rt::Box b = box();
    double tx = x, ty = y;
    const int middle_y = rt::world().room_height() / 2, middle_x = rt::world().room_width() / 2;
    // A wall reaching past the ball on both sides is above or below it. For a ball from 100 to
    // 116, a wall from 96 to 160 turns y, while one from 116 to 132 turns x.
    if (against.left < b.left && against.right > b.right) { // a floor or a ceiling
        y_speed = -y_speed;
        // Another wall at the ball's side means a corner, so both directions turn and it goes back
        // the way it came.
        if (combat::wall_at(b.right, y) || combat::wall_at(b.left - 1, y)) x_speed = -x_speed;
        // The sparks fly away from the surface: in the room's upper half it is taken for a ceiling
        // and they go down.
        ty = y + (y < middle_y ? sparkle_length : -sparkle_length);
    } else { // a side wall
        x_speed = -x_speed;
        if (combat::wall_at(x, b.top - 1) || combat::wall_at(x, b.bottom)) y_speed = -y_speed;
        tx = x + (x < middle_x ? sparkle_length : -sparkle_length);
    }
    for (int i = 0; i < 4; ++i)
        create_sparkle(x, y, tx + rt::random_range(-sparkle_random, sparkle_random),
                       ty + rt::random_range(-sparkle_random, sparkle_random), sparkle_time,
                       rt::palette_colours[i < 2 ? rt::ega::light_cyan : rt::ega::white]);
    // From a start of 4 the speed falls to 3 at the second bounce, 2 at the fourth and 1 at the
    // twelfth.
    speed_mult = speed_mult_start - (bumps >= 12 ? 3 : bumps >= 4 ? 2 : bumps >= 2 ? 1 : 0);
}

void frank_ball_lightning::on_timer(int n)
{
    switch (n) {
    case halt:
        stopped = true;
        timers[crackle] = 45;
        timers[blow_up] = 90;
        break;
    case crackle:
        // Leaving without re-arming ends the crackle once the ball has exploded.
        if (explode) break;
        {
            // Drawn in the order they always were: the colour, the end's height, its reach.
            const rt::Colour colour = rt::palette_colours[rt::one_in(2) ? rt::ega::white : rt::ega::light_cyan];
            const double to_y = y + rt::choose({-1.0, 1.0}) * rt::random_range(20, 40);
            const double to_x = x + rt::choose({-1.0, 1.0}) * rt::random_range(20, 40);
            create_lightning(
                {.from = {x, y}, .to = {to_x, to_y}, .cycles = 1, .duration = 2, .colour = colour, .segment = 16});
        }
        timers[crackle] = rt::irandom_range(8, 20);
        break;
    case blow_up: {
        explode = true;
        sprite = spr_frank_ball_explosion;
        frame = 0;
        frame_speed = 2;
        image = 0;
        // No region is given here, so the burst fills the ellipse last set by on_step.
        rt::particle_emitter_burst(se, pt::frank_ball_lightning1, 60);
        if (auto* h = rt::create<monster_hitbox>(x, y, monster_effects_layer)) {
            h->sprite = h->mask = spr_empty_hitbox_center_round;
            h->xscale = h->yscale = explosion_size;
            h->timers[0] = 8;
        }
        rt::play_sound_at(snd_dynamite_explosion, x, y, heard, {.priority = 40});
        break;
    }
    case contact_lost: damage_timer = 0; break;
    // The flash after a blow runs on the base class's timer, so unknown numbers must be passed on.
    default: breakable::on_timer(n); break;
    }
}

void frank_ball_lightning::touch_hero(player_playable& hero)
{
    if (explode || g::monster_pause || combat::facts(hero).invul) return;
    // Contact hurts from the fifth touching step on. Each touch renews contact_lost, and a break
    // in contact lets it run out and resets the count, so brushing past the ball costs nothing.
    damage_timer += 1;
    timers[contact_lost] = 2;
    if (damage_timer > 4) combat::hurt_hero(hero);
}

void frank_ball_lightning::take_damage()
{
    // No hp is counted: one blow of whatever strength starts the flash, and the end of the flash
    // destroys the ball.
    if (hit || explode) return;
    hit = true;
    timers[hit_flash] = 4;
}

void frank_ball_lightning::end_hit_flash()
{
    rt::particles_burst(g::se_system1, x, y, pt::frank_ball_lightning2, 30);
    destroy();
}

void frank_ball_lightning::on_clean_up() { rt::particle_emitter_destroy(se); }
