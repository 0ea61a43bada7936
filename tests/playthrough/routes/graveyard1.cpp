// The way over the cemetery: along the plots and down the burial trench, up its shaft into the viper pen and
// the vipers fought, down through the vault door into the catacombs, the first arena fought through, the coffin
// room's coffins smashed, and east under the hill to the stair up to the hilltop and out by its gate. The way that
// takes everything also clears the plots, the pen and the west catacombs, springs the chest room's trap, climbs
// into the crypt for its coin, throws the lever that opens the door to the bell tower's side and there the ones
// that lift the wall off the tower's foot and open the niche off its stair, goes back up into the pen and through
// its second vault door onto the totem's terrace, fights the totem arena through and drops to the tower's foot.
#include "playthrough/mission.hpp"

#include "combat/breakable.hpp"
#include "content/graveyard/levels/grave1_first_arena.hpp"
#include "content/graveyard/levels/grave1_totem_arena.hpp"
#include "content/graveyard/levels/grave1_viper_pen.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {
/// The totem arena: its strip stepped on past the ritual, the dormant totem broken (which brings its guard), and
/// its waves fought through, the coffins and eyemouths they raise in its rows struck down with the rest, until
/// the terrace's floor slides away over the drop to the tower's foot.
Goal totem_arena()
{
    return {"the totem arena", [](pilot::Pilot& p) {
                const auto over = [] { return !rt::exists<grave1_totem_arena>(); };
                if (!trigger("grave1_totem_arena").reach(p)) return false;
                if (rt::exists<buff_totem_inactive>() && !strike("buff_totem_inactive").reach(p)) return false;
                constexpr rt::Box terrace{2864, 272, 3248, 448};
                p.options().mark = [=](const breakable& b) {
                    return b.x > terrace.left && b.x < terrace.right && b.y > terrace.top && b.y < terrace.bottom + 64;
                };
                const bool done = fight_through("the totem arena", over, terrace, 30000).reach(p);
                p.options().mark = {};
                return done;
            }};
}
} // namespace

Route graveyard1(bool everything)
{
    Route r;
    if (everything) r.push_back(silver(1));
    r.push_back(stand("the burial trench", {1024, 380, 1080, 416}));
    r.push_back(stand("up the shaft into the pen", {1136, 320, 1176, 352}));
    r.push_back(fight_through(
        "the viper pen", [] { return !rt::exists<grave1_viper_pen>(); }, {1040, 0, 1456, 392}, 12000, whole_room));
    if (everything) {
        // The pen's lever lets him back out west to the plots: what is left there, then back in. A fight in the
        // pen often breaks it on the way, but not always.
        r.push_back(strike("grave1_lever1"));
        r.push_back(hunting_ground("the pen", {1100, 320, 1300, 352}));
        r.push_back(hunting_ground("the plots by the trench", {760, 320, 840, 352}));
    }
    r.push_back(door("grave1_door1_1"));
    if (everything) r.push_back(hunting_ground("the west catacombs", {300, 880, 1000, 928}));
    r.push_back(trigger("grave1_first_arena"));
    r.push_back(fight_through(
        "the first arena", [] { return !rt::exists<grave1_first_arena>(); }, {1520, 736, 1904, 928}, 30000,
        whole_room));
    if (everything) {
        r.push_back(silver(2));
        r.push_back(door("grave1_door2_2"));
        r.push_back(chest(1));
        r.push_back(fight_through(
            "the chest trap", [] { return door_open("grave1_door5_1"); }, {1384, 160, 1784, 400}, 20000, whole_room));
        r.push_back(door("grave1_door5_1"));
        r.push_back(door("grave1_door3_2"));
        r.push_back(silver(3));
        r.push_back(hunting_ground("the crypt's gallery", {2440, 420, 2560, 448}));
        r.push_back(door("grave1_door3_1"));
        r.push_back(strike("grave1_lever2"));
        r.push_back(door("grave1_door4_1"));
        // The lever at the tower's east end lifts the wall that shuts off its foot, where the terrace drops him.
        r.push_back(strike("grave1_lever3"));
        // Its floor fought clear before the climb: while its vampires live their bats keep coming, and a slow gun
        // fighting them all from the stair does not get to its top.
        r.push_back(hunting_ground("the bell tower's floor", {3440, 600, 4260, 640}));
        r.push_back(silver(6));
        r.push_back(strike("grave1_lever4"));
        r.push_back(stand("into the niche behind the stair gate", {3448, 144, 3480, 176}));
        r.push_back(door("grave1_door4_2"));
        // Back west under the arena and up into the pen, through its second vault door onto the terrace.
        r.push_back(door("grave1_door1_2"));
        r.push_back(door("grave1_door6_1"));
        r.push_back(totem_arena());
        r.push_back(stand("down at the tower's foot", {3200, 600, 3420, 640}));
        r.push_back(hunting_ground("the tower's foot", {3200, 600, 3420, 640}));
        r.push_back(door("grave1_door4_2"));
    }
    r.push_back(trigger("grave1_coffin_room"));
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
