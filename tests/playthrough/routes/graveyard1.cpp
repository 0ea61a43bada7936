// The way over the cemetery: along the plots and down the burial trench, up its shaft into the viper pen and
// the vipers fought, down through the vault door into the catacombs, the first arena fought through, the coffin
// room's coffins smashed, and east under the hill to the stair up to the hilltop and out by its gate. The way that
// takes everything also springs the chest room's trap, climbs into the crypt for its coin, and throws the lever
// that opens the door up to the bell tower's side, and the one that opens the niche off the tower's stair.
#include "playthrough/mission.hpp"

#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route graveyard1(bool everything)
{
    Route r;
    if (everything) r.push_back(silver(1));
    r.push_back(stand("the burial trench", {1024, 380, 1080, 416}));
    r.push_back(stand("up the shaft into the pen", {1136, 320, 1176, 352}));
    r.push_back(fight_through(
        "the viper pen", [] { return !rt::exists<grave1_event1>(); }, {1040, 0, 1456, 392}, 12000, whole_room));
    r.push_back(door("grave1_door1_1"));
    r.push_back(trigger("grave1_event3"));
    r.push_back(fight_through(
        "the first arena", [] { return !rt::exists<grave1_event3>(); }, {1520, 736, 1904, 928}, 30000, whole_room));
    if (everything) {
        r.push_back(silver(2));
        r.push_back(door("grave1_door2_2"));
        r.push_back(chest(1));
        r.push_back(fight_through(
            "the chest trap", [] { return door_open("grave1_door5_1"); }, {1384, 160, 1784, 400}, 20000, whole_room));
        r.push_back(door("grave1_door5_1"));
        r.push_back(door("grave1_door3_2"));
        r.push_back(silver(3));
        r.push_back(door("grave1_door3_1"));
        r.push_back(strike("grave1_lever2"));
        r.push_back(door("grave1_door4_1"));
        r.push_back(silver(6));
        r.push_back(strike("grave1_lever4"));
        r.push_back(stand("into the niche behind the stair gate", {3448, 144, 3480, 176}));
        r.push_back(door("grave1_door4_2"));
    }
    r.push_back(trigger("grave1_event13"));
    r.push_back(until(
        "the coffins up", [] { return !rt::exists<zombie_coffin2_appear>(); }, 600));
    r.push_back(strike("zombie_coffin_spawner"));
    if (everything) r.push_back(silver(5));
    r.push_back(door("grave1_door8_1"));
    if (everything) r.push_back(silver(4));
    r.push_back(door("grave1_door_exit"));
    return r;
}

} // namespace mission::routes
