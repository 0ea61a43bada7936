// The way through the Sewers: down the mouth to its sluice lever, whose chamber is fought; through the chamber's
// lifted gates to the sluice master up the east tunnel, and along it to door 6_2; in the west sewer's hall the
// drain lever is struck and the flooded pit waited dry; down through it and up its far side to door 11_2; through
// the cells to the deep hall, down its ladder to the tentacle cistern, which is fought from the east; past it to
// door 13_2 and the pit, which is cleared for its way out.
#include "playthrough/mission.hpp"

#include "content/town/levels/street5.hpp"
#include "content/town/levels/street5_exit_watch.hpp"
#include "content/town/levels/street5_lever_arena.hpp"
#include "content/town/levels/street5_tentacle_arena.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {
/// The mouth's sluice lever is never spent: it is struck until its pull has woken the chamber.
Goal pull_mouth_lever()
{
    return {"the mouth's sluice lever", [](pilot::Pilot& p) {
                auto* lever = rt::first<street5_lever5>();
                if (!lever) return true;
                return p.strike("street5_lever5", *lever, [] {
                    const auto* arena = rt::first<street5_lever_arena>();
                    return !arena || arena->started;
                });
            }};
}

} // namespace

Route street5(bool everything)
{
    Route r;
    r.push_back(stand("down the mouth", {3400, 946, 3560, 976}));
    r.push_back(pull_mouth_lever());
    r.push_back(stand("in the lever chamber", {3800, 946, 3960, 976}));
    r.push_back(
        with_hives("the lever chamber", [] { return !rt::exists<street5_lever_arena>(); }, {3696, 720, 4080, 976}));
    if (everything) r.push_back(silver(19));
    r.push_back(stand("up the east tunnel", {4330, 802, 4420, 832}));
    r.push_back(strike("street5_lever2"));
    if (everything) r.push_back(silver(20));
    r.push_back(door("street5_door6_2"));
    r.push_back(stand("on the raised floor", {1480, 1170, 1700, 1200}));
    r.push_back(strike("street5_lever4"));
    r.push_back(until(
        "the pit drained", [] { return door_open("street5_door11_2"); }, 900));
    r.push_back(stand("down in the culvert", {1200, 1714, 1290, 1744}));
    r.push_back(stand("up on the hall's far side", {960, 1250, 1100, 1280}));
    r.push_back(door("street5_door11_2"));
    r.push_back(door("street5_door10_1"));
    r.push_back(stand("on the lower floor", {4200, 1842, 4500, 1872}));
    r.push_back(trigger("street5_tentacle_arena"));
    r.push_back(stand("in the cistern", {3300, 1842, 3420, 1872}));
    r.push_back(fight_through(
        "the tentacle cistern", [] { return !rt::exists<street5_tentacle_arena>(); }, {3184, 1600, 3568, 2000}, 30000,
        whole_room));
    r.push_back(door("street5_door13_2"));
    r.push_back(trigger("street5_exit_watch"));
    r.push_back(fight_through(
        "the pit's east end", [] { return door_open("street5_door_exit"); }, {5200, 1920, 5488, 2352}, 12000));
    return r;
}

} // namespace mission::routes
