// The way through the Broken Bridge: down the door into the cellars, the lever struck and the tentacle pit fought,
// back up to watch the drawbridge come down; over it, up onto the roofs, over the tower and down to the bridge,
// whose arena is fought; through the door past it into the last yard, whose ambush opens the way on. Taking
// everything, it also crosses the first drawbridge, dropped by the lever, for the silver of the street's west
// end, looks into the cellars' nook for its gold, and takes the hidden chests the ambush shows.
#include "playthrough/mission.hpp"

#include "content/town/levels/street2_bridge_arena.hpp"
#include "content/town/levels/street2_drawbridge_scene.hpp"
#include "content/town/levels/street2_rat_ambush.hpp"
#include "content/town/levels/street2_tentacle_pit.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"

namespace mission::routes {

using namespace route;

Route street2(bool everything)
{
    Route r;
    r.push_back(door("street2_door1_1"));
    r.push_back(strike("street2_lever1"));
    r.push_back(stand("down in the pit", {6360, 258, 6480, 288}));
    // Everything under the floor counts: the pit opens once no tentacle is left waiting there.
    r.push_back(fight_through(
        "the tentacle pit", [] { return !rt::exists<street2_tentacle_pit>(); }, {6288, 120, 6672, 436}, 20000,
        whole_room));
    if (everything) r.push_back(hunting_ground("the cellars' nook", {5952, 224, 6016, 240}));
    r.push_back(door("street2_door1_2"));
    r.push_back(until(
        "the drawbridge coming down", [] { return !rt::exists<street2_drawbridge_scene>(); }, 600));
    if (everything) {
        r.push_back(silver(9));
        r.push_back(hunting_ground("the street's west end", {400, 258, 560, 288}));
    }
    r.push_back(stand("on the first roof", {2240, 194, 2400, 224}));
    r.push_back(stand("on the bridge's west bank", {3320, 226, 3390, 256}));
    r.push_back(trigger("street2_bridge_arena"));
    r.push_back(stand("out on the span", {3800, 226, 3900, 256}));
    r.push_back(fight_through(
        "the bridge arena", [] { return !rt::exists<street2_bridge_arena>(); }, {3504, 40, 4048, 336}, 40000,
        whole_room));
    r.push_back(door("street2_door2_1"));
    r.push_back(trigger("street2_rat_ambush"));
    r.push_back(fight_through(
        "the last yard's ambush", [] { return !rt::exists<street2_rat_ambush>(); }, {7264, 96, 7648, 336}, 20000,
        whole_room));
    if (everything) {
        r.push_back(until(
            "the hidden chests", [] { return !rt::exists<bonus_chest_inactive>(); }, 300));
        r.push_back(silver(8));
        r.push_back(hunting_ground("the last yard", {7330, 258, 7420, 288}));
    }
    r.push_back(until(
        "the way on open", [] { return door_open("street2_door_exit"); }, 600));
    return r;
}

} // namespace mission::routes
