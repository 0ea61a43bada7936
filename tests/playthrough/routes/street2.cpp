// The way through the Broken Bridge: down the door into the cellars, the lever struck and the tentacle pit fought,
// back up to watch the drawbridge come down; over it, up onto the roofs, over the tower and down to the bridge,
// whose arena is fought; through the door past it into the last yard, whose ambush opens the way on. Taking
// everything, it also crosses the first drawbridge, dropped by the lever, for the silver of the street's west
// end, looks into the cellars' nook for its gold, and takes the hidden chests the ambush shows.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/levels/street2_bridge_arena.hpp"
#include "content/town/levels/street2_drawbridge_scene.hpp"
#include "content/town/levels/street2_rat_ambush.hpp"
#include "content/town/levels/street2_tentacle_pit.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/monsters/rat.hpp"
#include "world/level_events.hpp"

#include "runtime/world.hpp"
#include "world/chests.hpp"
#include <cmath>

namespace mission::routes {

using namespace route;

namespace {

/// He walks up to within `beside` px of it and, facing it (Down held for a low swing), strikes until it is down,
/// as a player does with what runs under or hangs over his line of fire.
template <class T> bool close_in(pilot::Pilot& p, const rt::Ref<T>& r, double beside, bool low)
{
    for (int i = 0; i < 600 && r.get() && r.get()->hp > 0 && p.hero(); ++i) {
        const double gap = r.get()->x - p.hero()->x;
        const signed char toward = gap < 0 ? -1 : 1;
        if (std::abs(gap) > beside) {
            p.hold_keys({.dir = toward});
            p.step();
            continue;
        }
        p.hold_keys({.dir = toward, .down = low});
        p.tap("x", 8);
    }
    p.let_go();
    return !r.get() || r.get()->hp <= 0;
}

/// A mine hovers at his head on its chain: he goes right up under its shell and strikes.
void strike_close(pilot::Pilot& p, const std::string&, const rt::Ref<mine>& m) { close_in(p, m, 24, false); }
/// A rat on his floor runs under a gunner's bullets and under his butt's usual swing: he swings low beside it.
void strike_close(pilot::Pilot& p, const std::string&, const rt::Ref<rat>& r) { close_in(p, r, 14, true); }

/// An arena fought in spells; between them each T left over it that shrugs off a gunner's shots or runs under
/// them (the mines hover out of harm's way of his bullets, the rats scurry under his line of fire) is gone up to and
/// struck from close by, the way a gunner brings one down with his rifle's butt.
template <class T> Goal in_spells(const std::string& name, std::function<bool()> over, rt::Box arena)
{
    const Goal spell = fight_through(name, over, arena, 1500, whole_room);
    return {name, [over, spell, arena](pilot::Pilot& p) {
                for (int round = 0; round < 40 && !over() && p.hero(); ++round) {
                    spell.reach(p);
                    for (auto& m : instances<T>()) {
                        if (!m || m->hp <= 0 || m->x < arena.left || m->x > arena.right) continue;
                        strike_close(p, spell.name, m);
                    }
                }
                return over();
            }};
}

} // namespace

Route street2(bool everything)
{
    Route r;
    r.push_back(close_in_low("the rats under his shot", true));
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
    // A rat that climbs onto the first roof's ledge can sit at a gunner's boots, under his shot and his butt.
    r.push_back(aim_low_underfoot("the rats at his boots on the roofs", true));
    r.push_back(stand("on the first roof", {2240, 194, 2400, 224}));
    r.push_back(aim_low_underfoot("back to his usual aim", false));
    r.push_back(stand("on the bridge's west bank", {3320, 226, 3390, 256}));
    r.push_back(trigger("street2_bridge_arena"));
    r.push_back(stand("out on the span", {3800, 226, 3900, 256}));
    r.push_back(
        in_spells<mine>("the bridge arena", [] { return !rt::exists<street2_bridge_arena>(); }, {3504, 40, 4048, 336}));
    r.push_back(door("street2_door2_1"));
    r.push_back(trigger("street2_rat_ambush"));
    r.push_back(in_spells<rat>("the last yard's ambush", [] { return !rt::exists<street2_rat_ambush>(); },
                               {7264, 96, 7648, 336}));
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
