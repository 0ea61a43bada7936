/*
 * Keeps a lift moving between the top and bottom of the control's own box. Each step looks up the
 * lift at the control's place, and once awake it decides nothing while the lift is between stops.
 * Contact with a grounded hero sets `carry`, which a short timer clears, and that flag chooses
 * between a ride and a fetch.
 */
#include "content/mansion/wall_elevator_control.hpp"

#include "combat/player.hpp"
#include "world/level_events.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>

MK_CLASS(wall_elevator_control, rt::Instance)

void wall_elevator_control::setup(rt::ClassSetup& c) { c.collides<&wall_elevator_control::touch_hero>(); }

void wall_elevator_control::touch_hero(player& hero)
{
    if (hero.grounded <= 0) return;
    carry = true;
    // Renewed at each contact, so `carry` drops two steps after the last one.
    timers[rider_gone] = 2;
}

void wall_elevator_control::on_timer(int n)
{
    if (n == rider_gone) carry = false;
}

void wall_elevator_control::send(rt::Instance& lift, double stop) const
{
    wall_moving_set(&lift, lift.x, stop, 0, speed);
}

void wall_elevator_control::on_step()
{
    wall_moving* lift = place<wall_moving>(x, y);
    if (!lift) return;
    if (!active) {
        if (!on_screen_check_other(*this, 16, 0)) return;
        active = true;
        const bool top_nearer = std::abs(lift->y - top_stop()) < std::abs(lift->y - bottom_stop());
        send(*lift, top_nearer ? top_stop() : bottom_stop());
        return;
    }
    const bool at_top = lift->y <= top_stop(), at_bottom = lift->y >= bottom_stop();
    if (!at_top && !at_bottom) return;
    // The count restarts only when the lift is sent, so after 90 steps at a stop it answers at
    // once.
    if (counter < wait) {
        ++counter;
        return;
    }
    if (carry) {
        send(*lift, at_top ? bottom_stop() : top_stop());
        counter = 0;
        return;
    }
    // Nobody aboard: fetch the hero from whichever floor he waits on.
    const player* hero = the_hero();
    if (!hero || hero->grounded <= 0) return;
    const double feet = hero->box().bottom, lift_top = lift->box().top;
    // With feet at 200, a lift whose top is above 184 is sent down and one below 232 is sent up;
    // in between it stays.
    if (lift_top < feet - above) {
        send(*lift, bottom_stop());
        counter = 0;
    } else if (lift_top > feet + below) {
        send(*lift, top_stop());
        counter = 0;
    }
}
