/*
 * Turns a one-sided lock into a lasting way through. Each lock lays solid terrain when created and
 * passes a hit on to the breakable code only if the hero stands on the right side. Its destruction
 * removes that terrain and puts the opened piece in its place.
 */
#include "world/shortcuts.hpp"

#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "runtime/gfx/sprites.hpp"
#include "world/switches.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(shortcut_floor_lock1, breakable)
MK_CLASS(shortcut_floor, rt::Instance)
MK_CLASS(shortcut_ladder_lock1, breakable)
MK_CLASS(shortcut_ladder1, rt::Instance)

void shortcut_floor_lock1::on_create()
{
    breakable::on_create();
    floor = world::lay<wall_stable>(x, y, 6, 1, world::walls_layer());
}

// Struck only from beneath the plate.
void shortcut_floor_lock1::take_damage()
{
    const player* hero = the_hero();
    // y grows downward, so the hero's head must be below the lock's origin; level with it is
    // refused.
    if (!hero || hero->box().top <= y) return;
    damage = 1;
    breakable::take_damage();
}

void shortcut_floor_lock1::on_draw() { world::draw_switch(*this, hit); }

void shortcut_floor_lock1::on_destroy()
{
    floor.destroy();
    rt::create<shortcut_floor>(x, y, layer());
}

void shortcut_ladder_lock1::on_create()
{
    breakable::on_create();
    floor = world::lay<wall_stable>(x, y + 16, 2, 1, world::walls_layer());
}

// Struck only from above, in sight of the latch.
void shortcut_ladder_lock1::take_damage()
{
    const player* hero = the_hero();
    if (!hero || hero->y > y) return;
    const rt::Box b = box();
    // The line runs from the latch's top middle to the hero's head, and a wall across it stops the
    // hit.
    if (combat::wall_on_line((b.left + b.right) / 2.0, b.top, hero->x, hero->box().top)) return;
    damage = 1;
    breakable::take_damage();
}

void shortcut_ladder_lock1::on_draw() { world::draw_switch(*this, hit); }

void shortcut_ladder_lock1::on_destroy()
{
    floor.destroy();
    rt::create<shortcut_ladder1>(x, y, layer());
}

void shortcut_ladder1::on_create()
{
    const rt::SpriteData* s = rt::sprite_data(sprite);
    // Counts whole 16-px tiles: a sprite 64 px high gives 4 rungs, a missing one none.
    ladders = s ? s->height / 16 : 0;
    ladder_width = s ? s->width / 16 : 0;
    timers[slide] = 10;
}

void shortcut_ladder1::on_timer(int n)
{
    // One pixel every 2 steps after the first 10, so the last of the 16 moves comes at step 40.
    if (n != slide || y >= ystart + 16) return;
    y += 1;
    timers[slide] = 2;
}

void shortcut_ladder1::on_animation_end()
{
    image_speed = 0;
    image = frame_count() - 1;
    // Rungs take the y of this moment, so the slide must be over before the animation ends.
    for (int i = 0; i < ladders; ++i) world::lay<ladder>(x, y + 16 * i, ladder_width, 1, world::walls_layer());
}
