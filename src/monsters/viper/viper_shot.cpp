/*
 * Moves the gob along its arc in floating point and ends it through one flag: a landing, a wall
 * and the splash timer all set explode, and on_step() alone turns that into the burst and
 * destroy(). on_create() gives a plain upward throw, to which the spitter adds h_move and
 * destination. The emitter se1 is made there and given back in on_clean_up().
 */
#include "monsters/viper/viper_shot.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(viper_shot, monster_projectile)

namespace {
const rt::Sprite spr_viper_shot{"spr_viper_shot"};
}

viper_shot::viper_shot() { sprite = spr_viper_shot; }

void viper_shot::setup(rt::ClassSetup& c) { c.collides<&viper_shot::touch_wall>(); }

void viper_shot::on_create()
{
    h_move = 0;
    v_move = rt::choose({-4.0, -5.0, -6.0});
    v_gravity = 0.2;
    destination = 0;
    explode = false;
    float_x = x, float_y = y;
    se1 = rt::particle_emitter_create(g::se_system1);
    frame = 0;
    image_speed = 0;
    particles_spawn = 14;
}

void viper_shot::on_step()
{
    if (g::monster_pause) return;
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::acid_puddle_particle, 1);
    if (v_move < 4) v_move += v_gravity;
    // Platforms above the target's feet let it through; the first one at or below them catches it.
    if (v_move > 0 && destination <= float_y + v_move &&
        rt::collision_rectangle<platform>(float_x - 4, float_y + v_move - 4, float_x + 3, float_y + v_move + 3)) {
        explode = true;
        float_y += v_move;
        y = rt::round(float_y);
    }
    if (explode) {
        rt::particle_emitter_burst(se1, pt::viper_se, particles_spawn);
        destroy();
        return;
    }
    float_x += h_move;
    float_y += v_move;
    x = rt::round(float_x);
    y = rt::round(float_y);
    frame += 1;
    // Keeps the modulo below from dividing by zero when there are no frames.
    const int n = std::max(1, frame_count());
    image = (frame % (n * 8)) / 8;
    // Ends a gob that never meets anything.
    if (frame > 1200) {
        destroy();
        return;
    }
    // An invulnerable hero starts no timer, and the gob flies on through.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) timers[splashed] = 2;
}

void viper_shot::on_timer(int n)
{
    if (n == splashed)
        explode = true;
    else
        monster_projectile::on_timer(n);
}

void viper_shot::touch_wall(wall&) { explode = true; }

void viper_shot::on_clean_up() { rt::particle_emitter_destroy(se1); }
