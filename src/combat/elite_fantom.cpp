/*
 * Runs a target's step a second time for as long as it lives, and draws a separate short-lived
 * image through changing palette rows until its frames run out.
 */
#include "combat/elite_effects.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"

#include <cmath>

MK_CLASS(elite_fantom_control, rt::Instance)
MK_CLASS(elite_fantom, rt::Instance)

void elite_fantom_control::on_step()
{
    auto* t = static_cast<monster*>(target.get());
    if (!t || !t->is<monster>()) return destroy();
    if (g::monster_pause) return;
    t->on_step();                          // the phantom acts twice a step...
    if (t->exists()) t->elite_sign_i -= 1; // ...while its sign keeps time
}

void elite_fantom::on_step()
{
    frame += 1;
    if (frame % 10 == 0) set_depth(depth() + 1);
    if (frame >= frame_counter) destroy();
}

void elite_fantom::on_draw()
{
    // With a frame_counter of 30, frames 1 to 10 use palette row 1, 11 to 20 row 2 and 21 to 30
    // row 3.
    const int row = static_cast<int>(std::ceil(3.0 * frame / frame_counter));
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .palette = {spr_phantom_palette, row}});
}
