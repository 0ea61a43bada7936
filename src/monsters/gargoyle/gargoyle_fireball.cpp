/*
 * Moves a bouncing ball that starts out passing through walls. touch_wall winds a timer while the
 * ball overlaps a wall, and on_timer makes it solid when that runs out. From then on on_step
 * bounces it off floors, bursts it against walls ahead and lets it roll to a stop. Every end goes
 * through destroy, so on_destroy gives the final burst.
 */
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/gargoyle/gargoyle.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(gargoyle_fireball, monster_projectile)

namespace {
const rt::Sprite spr_gargoyle_fireball{"spr_gargoyle_fireball"};
const rt::Sound snd_fireball_bonk{"snd_fireball_bonk"};
} // namespace

gargoyle_fireball::gargoyle_fireball() { sprite = spr_gargoyle_fireball; }

// It is born inside the pedestal's column and turns solid 5 steps after it last overlapped a wall.
void gargoyle_fireball::setup(rt::ClassSetup& c) { c.collides<&gargoyle_fireball::touch_wall>(); }

void gargoyle_fireball::on_create()
{
    h_move = 0;
    v_move = 0.5;
    v_move_max = 4;
    v_gravity = 0.1;
    v_slowdown = 0.4;
    slowdown = false;
    life = 900;
    ethereal = true;
    frame = 0;
    float_x = x, float_y = y;
    image_speed = 0;
    // A random first image keeps several balls from looking alike; the max covers a sprite without
    // images.
    image = rt::irandom(std::max(0, frame_count() - 1));
    emitter = rt::particle_emitter_create(g::se_system1);
}

void gargoyle_fireball::bonk()
{
    // The sound is shared by all the balls, so a bonk still ringing is cut off before the new
    // pitch is set and played.
    if (rt::is_playing(snd_fireball_bonk)) rt::stop(snd_fireball_bonk);
    rt::set_pitch(snd_fireball_bonk, rt::random_range(1, 1.5));
    rt::play_sound_at(snd_fireball_bonk, x, y, {120, 450, 1}, {.priority = 10});
}

void gargoyle_fireball::on_step()
{
    if (g::monster_pause) return;
    fx::burst(emitter, fx::ellipse(x - 7, y - 7, x + 7, y), {{pt::imp_se1, 2}, {pt::gargoyle_fire_se, 1}});
    frame += 1;
    if (frame >= life) {
        destroy();
        return;
    }
    // Rolling loses a tenth of its speed every 10 steps: a ball at 0.12 falls to 0.108, then to
    // 0.097, and goes. This test comes before gravity is added, so a resting ball still has a fall
    // speed of 0 here.
    if (slowdown && frame % 10 == 0) {
        h_move *= 0.9;
        if (std::abs(h_move) < 0.1 && std::abs(v_move) < 0.1) {
            destroy();
            return;
        }
    }
    if (v_move < v_move_max) v_move += v_gravity;

    // Tests a single point at the origin's height, so the floor under the ball does not count as a
    // wall ahead.
    if (!ethereal && rt::collision_point<wall>(x + h_move, y)) {
        bonk();
        destroy();
        return;
    }
    const double x_before = x;
    float_x += h_move;
    x = rt::round(float_x);
    // The image advances only when x has really changed, so a ball that is not moving sideways
    // does not seem to roll.
    if (x != x_before && frame % 3 == 0) image += 1;

    if (!ethereal) {
        if (auto* w = place<wall>(x, y + std::ceil(v_move))) {
            // On the floor gravity adds 0.1 each step and this takes it away again.
            if (v_move <= 0.2) {
                v_move = 0; // resting, or a ceiling met while rising
            } else {
                // A landing at 4 rebounds at 1.6. One at 1.9 would rebound at 0.76, which is under
                // 0.8, so the ball stays down and begins to slow.
                v_move *= -v_slowdown;
                rt::particle_emitter_burst(emitter, pt::elite_fire_big, 10);
                y += w->y + 2 - box().bottom;
                float_y = y;
                bonk();
                if (std::abs(v_move) < 0.8) {
                    v_move = 0;
                    slowdown = true;
                }
            }
        }
    }
    float_y += v_move;
    y = rt::round(float_y);
    if (h_move != 0) xscale = h_move > 0 ? -1 : 1;
}

void gargoyle_fireball::on_timer(int n)
{
    // Nothing here sets ethereal back to true, so once the ball is solid, further wall contact
    // winds the timer without effect.
    if (n == solid_again)
        ethereal = false;
    else
        monster_projectile::on_timer(n);
}

void gargoyle_fireball::on_destroy()
{
    // The burst needs the emitter, so it has to come before the clean-up.
    rt::particle_emitter_burst(emitter, pt::elite_fire_big, 18);
    on_clean_up();
}

void gargoyle_fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }
