// The stomp's shock wave: it runs 6 px a step along the floor and hurts who it meets until it fades.
#include "combat/hero_link.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

MK_CLASS(scientist_wave_blast, rt::Instance)

scientist_wave_blast::scientist_wave_blast()
{
    sprite = spr_scientist_wave_blast;
    image_speed = 0;
}

void scientist_wave_blast::on_create()
{
    step_count = 0;
    image = 0;
    mansion::burst_once(fx::rectangle(x - 8, y - 4, x + 8, y), pt::bomb_green_burst, 30);
}

void scientist_wave_blast::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    x += speed * (xscale < 0 ? -1 : 1);
    if (step_count > delay) image = (step_count - delay) / frame_speed;
    const int last = frame_count() - 1;
    if (image > last) {
        destroy();
        return;
    }
    if (rt::Instance* h = combat::hero(); h && image < last - 1 && overlaps(*h) && !combat::facts(*h).invul)
        combat::hurt_hero(*h);
}

void scientist_wave_blast::on_draw()
{
    // A smaller echo trails behind it.
    const double facing = xscale < 0 ? -1 : 1;
    rt::draw_sprite(sprite, image, x - facing * (18 + 2 * image), y, {.xscale = 0.5, .yscale = 0.5});
    draw_self();
}
