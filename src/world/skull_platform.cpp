/*
 * Runs a cycle between two objects that replace each other. The trigger's destruction creates the
 * platform, which unfolds, lays its floor on the last frame and only then reacts to the hero. Once
 * he has left, it removes the floor, plays its animation backward and creates a fresh trigger.
 */
#include "world/skull_platform.hpp"

#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/switches.hpp"
#include "world/terrain_blocks.hpp"

#include <cmath>

MK_CLASS(skull_temp_platform_trigger, lever_active)
MK_CLASS(skull_temp_platform, rt::Instance)
MK_CLASS(moving_chain_v, rt::Instance)

namespace {
constexpr int rest = 150, glint_step = 8;
}

void skull_temp_platform_trigger::on_create()
{
    lever_active::on_create();
    // The base class's blink is stopped here and ignored in on_timer; the glint takes over the
    // image.
    timers[blink].cancel();
    timers[next_glint] = rest;
}

// A glint runs over the skull every 150 steps, one frame every 8 steps.
void skull_temp_platform_trigger::on_timer(int n)
{
    if (n == blink) return;
    lever_active::on_timer(n);
    if (n != next_glint) return;
    image += 1;
    if (image >= frame_count()) {
        image = 0;
        timers[next_glint] = rest;
    } else {
        timers[next_glint] = glint_step;
    }
}

void skull_temp_platform_trigger::on_destroy() { rt::create<skull_temp_platform>(x, y, layer()); }

void skull_temp_platform::setup(rt::ClassSetup& c) { c.collides<&skull_temp_platform::touch_hero>(); }

void skull_temp_platform::on_create()
{
    active = false;
    wall_layer = world::walls_layer();
    my_trigger = rt::Class::of<skull_temp_platform_trigger>();
    image = 0;
    image_speed = 1;
}

void skull_temp_platform::on_animation_end()
{
    if (image_speed > 0) {
        image_speed = 0;
        image = frame_count() - 1;
        my_platform = world::lay<platform_unstable>(box().left, y, 2, 1, wall_layer);
        active = true;
    } else {
        image_speed = 0;
        image = 0;
    }
}

void skull_temp_platform::touch_hero(player& hero)
{
    // Every touching step sets the 60 steps anew, so the countdown really starts when he leaves.
    // Until a first touch the platform stays up. Feet below its box do not count.
    if (active && hero.box().bottom <= box().bottom) timers[sink] = 60;
}

void skull_temp_platform::on_timer(int n)
{
    if (n == sink) {
        active = false;
        my_platform.destroy();
        image_speed = -1;
        timers[back_to_trigger] = 10;
    }
    if (n == back_to_trigger) {
        // After the first 10 steps this looks again each step until the folding is down to frame 0
        // or has stopped.
        if (image_speed != 0 && image >= 1) {
            timers[back_to_trigger] = 1;
            return;
        }
        if (my_trigger) my_trigger.create(x, y, layer());
        destroy();
    }
}

// Covers a platform removed before it sank, whose floor would otherwise stay behind.
void skull_temp_platform::on_destroy() { my_platform.destroy(); }

// A long chain is a row or a column of copies, 16 px apart.
void moving_chain_v::on_draw()
{
    // The scale counts copies instead of stretching: 2.5 gives 3.
    const int across = xscale > 1 ? static_cast<int>(std::ceil(xscale)) : 1;
    const int down = yscale > 1 ? static_cast<int>(std::ceil(yscale)) : 1;
    if (across == 1 && down == 1) {
        draw_self();
        return;
    }
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j) rt::draw_sprite(sprite, image, x + 16 * i, y + 16 * j);
}
