/*
 * Plays a chain of fiend ambushes inside a locked view. The trigger locks the view and arms the
 * first wave; each later group waits until no fiend is alive, and the last wave restores the view,
 * opens the gate and finishes.
 */
#include "combat/player.hpp"
#include "content/mansion/mansion3_events.hpp"
#include "core/globals.hpp"
#include "monsters/fiend/fiend.hpp"
#include "world/camera_zone.hpp"
#include "world/gates.hpp"

MK_CLASS(mansion3_event1, level_event)

namespace {
const rt::Class marker = rt::Class::of<fiend_appear1>();
}

void mansion3_event1::on_trigger(player&)
{
    lock_view(world::keep, 1392);
    next(first, 4);
}

void mansion3_event1::on_wave(int n)
{
    // The fiends stand on the floor or on the two ledges above it.
    const double on_floor = floor() - 14, ledge1 = floor() - 46, ledge2 = floor() - 78;
    const int s = x_dir;
    switch (Wave(n)) {
    case first:
        summon(marker, ahead(-96), ledge2, 120, s);
        summon(marker, ahead(-150), ledge1, 5, -s);
        next(second, 200);
        break;
    case second:
        if (!wait_until(none_alive<fiend>())) return;
        summon(marker, ahead(-64), ledge2, 10, s);
        summon(marker, ahead(-120), ledge1, 90, -s);
        summon(marker, ahead(-180), on_floor, 200, -s);
        // The pause of 300 exceeds the largest number given to summon above, 200. The next check
        // counts living fiends, and a marker is not yet one.
        next(third, 300);
        break;
    case third:
        if (!wait_until(none_alive<fiend>())) return;
        summon(marker, ahead(-80), ledge2, 10, s);
        summon(marker, ahead(80), ledge2, 20, -s);
        next(last_fiend, 300);
        break;
    case last_fiend:
        if (!wait_until(none_alive<fiend>())) return;
        next(open_up, 90);
        break;
    case open_up:
        restore_view();
        // With no gate found there, the event still finishes.
        if (auto* g = found<gate>(400, 0)) g->open();
        finish();
        break;
    }
}
