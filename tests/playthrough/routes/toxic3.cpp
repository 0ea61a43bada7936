// The way through the sorting floors: past the cowgirl's bulkhead in the intake hall (while she is still to be
// won she shoots it down), along the yard, the host's gallery and its arena, up the catwalks of the sorting
// floors to the upper line, back down into the north side and into the ram hall, whose arena opens the
// basement and the way out. Started on the roof, the route first comes down into the intake hall. Taking
// everything, it also goes up to the roof and the loft, into the store beside the gallery and into the dark
// annex.
#include "playthrough/mission.hpp"

#include "core/globals.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {

/// The bulkhead she is shut behind: gone once she is free, or from the start when she was won before.
bool bulkhead_gone() { return !rt::Class::find("wall_unstable").first(); }

} // namespace

Route toxic3(bool everything)
{
    Route r;
    if (g::mid_start == rt::Class::find("toxic_mid_starter")) r.push_back(door("toxic3_door1_1"));
    if (everything) {
        r.push_back(door("toxic3_door2_2")); // the loft
        r.push_back(silver(12));
        r.push_back(door("toxic3_door2_1"));
    }
    r.push_back(stand("by the fallen bulkhead", {1168, 576, 1208, 608}));
    r.push_back(until("the cowgirl's shot", bulkhead_gone, 1800));
    if (everything) r.push_back(silver(13));
    r.push_back(door("toxic3_door3_1"));
    r.push_back(door("toxic3_door4_1"));
    r.push_back(stand("in sight of the host", {1968, 272, 2048, 304}));
    r.push_back(until(
        "the gallery arena", [] { return door_open("toxic3_door6_1"); }, 30000));
    r.push_back(door("toxic3_door6_1"));
    r.push_back(door("toxic3_door7_1"));
    r.push_back(door("toxic3_door8_1"));
    r.push_back(stand("on the top landing", {3248, 912, 3440, 944}));
    r.push_back(trigger("toxic3_ram_arena"));
    r.push_back(until(
        "the ram arena", [] { return door_open("toxic3_door10_1"); }, 20000));
    r.push_back(door("toxic3_door10_1"));
    r.push_back(door("toxic3_door_exit"));
    return r;
}

} // namespace mission::routes
