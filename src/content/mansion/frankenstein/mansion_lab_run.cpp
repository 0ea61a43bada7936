/*
 * Keeps the runner still until his first on-screen check passes, then moves him the way xscale
 * points until a later check fails or he is far enough inside an exit_door. There he swaps to the
 * exit sprite, plays it through once and is destroyed.
 */
#include "content/mansion/frankenstein/mansion_lab_run.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(mansion_lab_run, rt::Instance)

mansion_lab_run::mansion_lab_run() { sprite = spr_mansion_lab_run; }

void mansion_lab_run::on_create()
{
    image_speed = 0;
    float_x = x;
    // Once the mansion has been cleared there is nobody left to run.
    const auto m = static_cast<std::size_t>(g::current_mission);
    if (m < g::mission_stats.size() && g::mission_stats[m].size() > 1 && g::mission_stats[m][1] > 0) destroy();
}

void mansion_lab_run::on_step()
{
    if (!active) {
        if (!on_screen_check_other(*this, 8, 0)) return;
        active = true;
    }
    if (!on_screen_check_other(*this, 24, 20)) return destroy();
    if (g::monster_pause) return;
    frame += 1;
    if (door_exit) {
        image = frame / 8;
        if (frame >= 8 * frame_count()) destroy();
        return;
    }
    image = (frame / frame_speed) % std::max(1, frame_count());
    // Half pixels collect in float_x because x is rounded: from 10, adding 0.5 to x itself would
    // give 11, double the pace, and going left 9.5 would round back to 10.
    float_x += walk_speed * (xscale < 0 ? -1 : 1);
    x = std::round(float_x);
    if (auto* door = place<exit_door>(x, y)) {
        const rt::Box b = box(), d = door->box();
        if (x >= door->x + 8 && b.right < d.right) {
            x = door->x + 8;
            door_exit = true;
            sprite = spr_mansion_lab_run_exit;
            frame = 0;
            image = 0;
        }
    }
}
