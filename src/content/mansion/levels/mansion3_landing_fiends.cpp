/*
 * Sends in two, three and then two fiends, each wave waiting until no fiend is alive before it
 * summons. The last check only confirms that the third wave is dead, then books the end, whose
 * view and gate are set in the constructor.
 */
#include "content/mansion/levels/mansion3_landing_fiends.hpp"

#include "monsters/fiend/fiend.hpp"

MK_CLASS(mansion3_landing_fiends, level_event)

namespace {
const rt::Class marker = rt::Class::of<fiend_appear1>();
}

void mansion3_landing_fiends::on_wave(int n)
{
    // The fiends stand on the floor or on the two ledges above it.
    const double on_floor = floor(), ledge1 = above(2), ledge2 = above(4);
    const int s = x_dir;
    switch (Wave(n)) {
    case first:
        summon_on(marker, ahead(-96), ledge2, 120, s);
        summon_on(marker, ahead(-150), ledge1, 5, -s);
        // The delay outlasts the longest summon delay of the wave, 200 against 120 here; a shorter
        // one could find no fiend alive before they had all come.
        then(second, 200);
        break;
    case second:
        if (!wait_until(none_alive<fiend>())) return;
        summon_on(marker, ahead(-64), ledge2, 10, s);
        summon_on(marker, ahead(-120), ledge1, 90, -s);
        summon_on(marker, ahead(-180), on_floor, 200, -s);
        then(third, 300);
        break;
    case third:
        if (!wait_until(none_alive<fiend>())) return;
        summon_on(marker, ahead(-80), ledge2, 10, s);
        summon_on(marker, ahead(80), ledge2, 20, -s);
        then(last_fiend, 300);
        break;
    case last_fiend:
        if (!wait_until(none_alive<fiend>())) return;
        then(open_up, 90);
        break;
    case open_up: end(); break;
    }
}
