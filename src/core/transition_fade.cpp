/*
 * Moves a darkness level up or down over time, started by user events, and holds the pause menu
 * shut from creation to destruction. A fade-out leaves the instance alive at the darkest level, so
 * the picture stays dark until a fade-in runs; that one destroys the instance when done.
 */
#include "core/transition_fade.hpp"

#include "core/controller.hpp"

#include <algorithm>

void transition_fade::on_create()
{
    if (controller* c = core::room_controller()) c->pause_pause = true;
}

void transition_fade::on_user(int n)
{
    if (n == fade_out_op) {
        fade_out = true;
        palette = palette_min;
    } else if (n == fade_in_op) {
        fade_in = true;
        palette = palette_max;
    }
}

void transition_fade::on_step()
{
    const int speed = std::max(1, fade_speed);
    if (fade_out) {
        ++frame;
        // With the default speed of 6, level 2 comes at frame 6 and level 7 at frame 36.
        palette = std::min(palette_max, palette_min + frame / speed);
        if (palette >= palette_max) {
            // Back to 0 so that a fade-in on the same instance counts from its own start.
            frame = 0;
            fade_out = false;
        }
    }
    if (fade_in) {
        ++frame;
        palette = std::max(palette_min, palette_max - frame / speed);
        if (palette <= palette_min) {
            frame = 0;
            fade_in = false;
            destroy();
        }
    }
}

void transition_fade::on_destroy()
{
    if (controller* c = core::room_controller()) c->pause_pause = false;
}

MK_CLASS(transition_fade, rt::Instance)
