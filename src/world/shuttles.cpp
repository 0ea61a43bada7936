/*
 * Drives a moving platform to and fro from a separate timer object. The platform is looked up
 * once, at creation, at the point 16 px below the timer, so it must already be there. Each firing
 * orders one leg, flips the sign of the shift and rearms.
 */
#include "world/shuttles.hpp"

#include "core/globals.hpp"
#include "world/moving_pieces.hpp"

MK_CLASS(platform_move_h, rt::Instance)
MK_CLASS(platform_move_v, rt::Instance)

namespace {
constexpr int first_leg = 60;

platform_moving* platform_below(const rt::Instance& timer)
{
    return rt::collision_point<platform_moving>(timer.x, timer.y + 16);
}
} // namespace

void platform_move_h::on_create()
{
    wall = platform_below(*this);
    timers[next_leg] = first_leg;
}

// A paused game holds the timer where it stands.
void platform_move_h::on_step()
{
    if (g::monster_pause && timers[next_leg].running()) timers[next_leg] += 1;
}

void platform_move_h::on_timer(int n)
{
    if (n != next_leg) return;
    // The target is counted from the platform's present place, so a leg must end before the next:
    // 144 px at 0.5 takes at least 288 of the 420 steps.
    if (platform_moving* p = wall.get()) wall_moving_set(p, p->x + x_shift, p->y, x_speed, 0);
    x_shift = -x_shift;
    timers[next_leg] = time;
}

void platform_move_v::on_create()
{
    wall = platform_below(*this);
    timers[next_leg] = first_leg;
}

void platform_move_v::on_step()
{
    if (g::monster_pause && timers[next_leg].running()) timers[next_leg] += 1;
}

void platform_move_v::on_timer(int n)
{
    if (n != next_leg) return;
    if (platform_moving* p = wall.get()) wall_moving_set(p, p->x, p->y + y_shift, 0, y_speed);
    y_shift = -y_shift;
    timers[next_leg] = time;
}
