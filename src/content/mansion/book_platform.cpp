/*
 * A ring touching the book wakes it, and from there `play` moves the picture one image a step
 * while four timers time the rest. Reaching the last image creates the ledge and starts the
 * warning and closing timers; closing removes the ledge and runs the images back until `settle`
 * returns the book to its flutter. `active` holds from waking to closing and keeps the flutter out
 * meanwhile.
 */
#include "content/mansion/book_platform.hpp"

#include "combat/terrain_classes.hpp"
#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(book_platform0, rt::Instance)

namespace {
const rt::Sprite spr_book_platform{"spr_book_platform"};

/// The bell's ring belongs to the bell; the book only asks whether one touches it.
rt::Class bell_ring() { return rt::Class::find("mansion_bell_wave"); }
} // namespace

book_platform0::book_platform0() { sprite = spr_book_platform; }

void book_platform0::on_create()
{
    image = 0;
    image_speed = 0;
    idle_speed = 60;
    active = false;
    active_time = 240;
    wall_layer = rt::layer_or_create("Walls", 0);
    timers[flutter] = idle_speed;
}

void book_platform0::on_step()
{
    // The ring's class is looked up by name, and an empty result skips the collision test.
    if (rt::Class ring = bell_ring(); ring && place(ring, x, y)) wake();
    if (play > 0) {
        image += 1;
        if (image >= last_image()) {
            image = last_image();
            play = 0;
            stand_open();
        }
    } else if (play < 0) {
        image = std::max(0.0, image - 1);
    }
}

void book_platform0::wake()
{
    // An open book stays open for its own time; a closing one opens again.
    if (active) return;
    active = true;
    image = first_open_image;
    play = 1;
}

void book_platform0::stand_open()
{
    // A mirrored book extends to the left of its origin, so the ledge starts 16 px further left.
    const double px = xscale < 0 ? x - 16 : x;
    my_platform = rt::create<platform_unstable>(px, y, wall_layer);
    // With 240 steps open, the blinking starts at 210 and swaps the last two images every 6 steps.
    timers[warn] = active_time - 30;
    timers[close_up] = active_time;
}

void book_platform0::on_timer(int n)
{
    switch (n) {
    case flutter:
        // The idle cycle is 0, 1, 2, 3 and back to 0.
        if (!active && play == 0) image = image >= first_open_image ? 0 : image + 1;
        timers[flutter] = idle_speed;
        break;
    case warn:
        if (!active) break;
        image = image == last_image() ? last_image() - 1 : last_image();
        timers[warn] = 6;
        break;
    case close_up:
        active = false;
        if (rt::Instance* p = my_platform.get()) p->destroy();
        my_platform = {};
        play = -1;
        timers[settle] = 10;
        break;
    case settle:
        if (image <= first_open_image && !active) {
            play = 0;
            timers[flutter] = idle_speed;
        } else {
            // Still above image 3, or woken again: look once more on the next step.
            timers[settle] = 1;
        }
        break;
    default: break;
    }
}
