/*
 * Moves a fireball along a fixed heading until it meets a wall or a vulnerable hero, and ends it
 * in a shower of particles. Trail and burst share one emitter, created with the fireball and
 * released in `on_clean_up`. The shooter has to set `dir` after creation, since `on_create` resets
 * it to 0.
 */
#include "content/graveyard/monsters/skull_ward_fireball.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(skull_ward_fireball, monster_projectile)

skull_ward_fireball::skull_ward_fireball()
{
    sprite = spr_skull_ward_fireball;
    visible = true;
}

void skull_ward_fireball::on_create()
{
    dir = 0;
    my_speed = 1.5;
    float_x = x;
    float_y = y;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void skull_ward_fireball::on_step()
{
    if (g::monster_pause) {
        image_speed = 0;
        return;
    }
    image_speed = 1;
    if (pt::skull_ward_fireball1)
        fx::burst(emitter, fx::rectangle(x - 2, y - 2, x + 2, y + 2), pt::skull_ward_fireball1, 2);
    // The exact position is kept apart from the rounded one; adding to the rounded x and y would
    // lose the fractions and bend the heading.
    float_x += rt::lengthdir_x(my_speed, dir);
    float_y += rt::lengthdir_y(my_speed, dir);
    x = rt::round(float_x);
    y = rt::round(float_y);
    // The wall is tested first, so a fireball that reaches wall and hero in the same step bursts
    // without hurting him.
    if (combat::wall_meets(*this, x, y)) return burst();
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) {
        combat::hurt_hero(*h); // it bursts before the hero's own touch could come, so it strikes here
        burst();
    }
}

void skull_ward_fireball::burst()
{
    fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4),
              {{pt::skull_ward_fireball1, 15}, {pt::skull_ward_fireball2, 30}});
    destroy();
}

void skull_ward_fireball::on_draw() { rt::draw_sprite(sprite, image, x, y, {.angle = dir}); }

void skull_ward_fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }
