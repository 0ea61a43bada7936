// The way through the estate: the garden, the oaks' ambushes, the gargoyle court and the cellars.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route mansion1(bool everything)
{
    Route r;
    r.push_back(strike("mansion1_wooden_cover1")); // the boards across the garden wall
    if (everything) r.push_back(silver(1));
    r.push_back(chest(1)); // the bait chest under the oaks, and the ambushes it brings
    r.push_back(stand("the checkpoint", {2150, 500, 2190, 592}));
    r.push_back(clear("the court before the house"));
    r.push_back(trigger("mansion1_court"));
    r.push_back(until("the gargoyle court", [] { return door_open("mansion1_door1_1"); }));
    r.push_back(door("mansion1_door1_1")); // into the cellars
    if (everything) {
        r.push_back(door("mansion1_door2_2")); // the crypt
        r.push_back(silver(2));
        r.push_back(door("mansion1_door2_1"));
        r.push_back(silver(3));
        r.push_back(silver(4));
    }
    r.push_back(door("mansion1_door_exit"));
    return r;
}

} // namespace mission::routes
