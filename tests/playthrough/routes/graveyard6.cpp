// The way down the descent: down the ossuary stair to the knights' pit at its foot, the knights fought until its
// trapdoor opens, down the catacomb well and the burial vaults, through the broken floor into the lift hall, over
// the fire gallery to the east shaft, through its door into the great arena, and out of it once it is won.
#include "playthrough/mission.hpp"

#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/graveyard6.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"

namespace mission::routes {

using namespace route;

Route graveyard6(bool everything)
{
    Route r;
    r.push_back(stand("the foot of the ossuary stair", {416, 512, 640, 544}));
    r.push_back(trigger("grave5_event4"));
    r.push_back(fight_through(
        "the knights' pit", [] { return !rt::exists<grave5_event4>(); }, {64, 352, 640, 544}, 12000));
    r.push_back(until(
        "the trapdoor open",
        [] { return !rt::collision_point<wall_moving>(240, 548) && !rt::collision_point<wall_moving>(304, 548); },
        400));
    r.push_back(stand("the catacomb well's floor", {208, 960, 400, 992}));
    r.push_back(stand("the burial vaults", {336, 1184, 432, 1216}));
    r.push_back(stand("the lift hall", {160, 1792, 400, 1824}));
    if (everything) r.push_back(silver(21));
    r.push_back(stand("the gallery's east landing", {640, 1920, 656, 1952}));
    r.push_back(door("grave5_door1_1"));
    r.push_back(trigger("grave5_event1"));
    // The arena fought from its floor and its tiers through its three waves, the cultists' streams and the vampire
    // lord, until the way out west opens.
    r.push_back(fight_through(
        "the great arena", [] { return door_open("grave_door_exit2"); }, {0, 2160, 576, 2480}, 30000));
    r.push_back(door("grave_door_exit2"));
    return r;
}

} // namespace mission::routes
