/*
 * Counts instances around the view and drives timed events, where a timer's number is also the
 * wave it fires. event_chain records that number before calling on_wave, so wait_until and
 * count_until can re-arm the same timer until their test passes. While monsters are paused,
 * on_step offsets the countdown.
 */
#include "world/level_events.hpp"

#include "core/globals.hpp"

MK_CLASS(timed_trigger, rt::Instance)
MK_CLASS(event_chain, timed_trigger)
MK_CLASS(scene, event_chain)

int objects_in_area(rt::Class c, double x1, double y1, double x2, double y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    int n = 0;
    rt::world().each(c, [&](rt::Instance& i) { n += i.x >= x1 && i.x <= x2 && i.y >= y1 && i.y <= y2; });
    return n;
}

int objects_on_screen(rt::Class c)
{
    const rt::View& v = rt::view();
    return objects_in_area(c, v.x - 16, v.y - 16, v.x + v.width + 16, v.y + v.height + 16);
}

bool on_screen_check_other(const rt::Instance& i, double dx, double dy)
{
    const rt::View& v = rt::view();
    return v.x - dx < i.x && i.x < v.x + v.width + dx && v.y - dy < i.y && i.y < v.y + v.height + dy;
}

void timed_trigger::on_step()
{
    // Each running timer gets back the step it just lost.
    if (g::monster_pause && !runs_while_paused)
        for (rt::Timer& t : timers)
            if (t.running()) t += 1;
}

void event_chain::on_timer(int n)
{
    wave = n;
    on_wave(n);
}

void event_chain::hold_hero() { hold.take(Hold::still, *this); }

void event_chain::release_hero() { hold.end(); }

bool event_chain::wait_until(bool condition, int retry)
{
    // Before a timer has fired, wave is -1 and there is nothing to re-arm.
    if (!condition && wave >= 0) timers[wave] = retry;
    return condition;
}

bool event_chain::count_until(bool condition, int& count, int needed, int retry)
{
    if (condition) ++count;
    // Looks at the total, not at this test: with needed at 3, two passes so far ask for one more.
    if (count >= needed) return true;
    if (wave >= 0) timers[wave] = retry;
    return false;
}
