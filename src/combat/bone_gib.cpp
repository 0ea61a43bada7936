/*
 * A shard moves by its own h_move and v_move, testing the terrain ahead before each move, and ends
 * either as a stain where it lands or without one when its timer runs out.
 */
#include "combat/bone_gib.hpp"

#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(bone_gib, gib_piece)

namespace {
const rt::Sprite spr_bone_gib_small{"spr_bone_gib_small"};
}

bone_gib::bone_gib() { sprite = spr_bone_gib_small; }

void bone_gib::on_create()
{
    image_speed = 0;
    image = rt::irandom(std::max(0, frame_count() - 1));
    timers[vanish] = life;
}

void bone_gib::on_step()
{
    if (g::monster_pause) {
        // Gives back the step the timer counts down, so a pause costs no life.
        if (timers[vanish].running()) timers[vanish] += 1;
        return;
    }
    if (h_move != 0 && place_meeting<wall_stable>(x + h_move, y)) h_move *= bounce;
    x += h_move;
    if (v_move < fall_max) v_move = std::min(fall_max, v_move + fall_gain);
    if (v_move > 0 && (place_meeting<wall_stable>(x, y + v_move) || place_meeting<platform_stable>(x, y + v_move))) {
        // Closes the last gap pixel by pixel; falling at most 3 px a step, four tries are enough.
        for (int i = 0; i < 4 && !place_meeting<wall_stable>(x, y + 1) && !place_meeting<platform_stable>(x, y + 1);
             ++i)
            y += 1;
        rest();
        return;
    }
    y += v_move;
    angle += h_move * 12;
}

void bone_gib::rest()
{
    stain(sprite, image, x, y, xscale, angle);
    destroy();
}

void bone_gib::on_timer(int n)
{
    if (n == vanish) destroy();
}
