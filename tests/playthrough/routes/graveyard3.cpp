// The way over the sepulcher: along the hill's graves to the grave shaft and down into the cult's hall, its fight
// won, down the slab's drop into the corridor and its pit into the lower west catacombs, east through their door,
// up onto the hilltop and its great arena fought through, and east over the hill to the way out; or, from the
// mission's first start in the deep crypt, east along its tunnel into the east catacombs and on the same way.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {

/// The arena's coffins smashed nearest first, each walked up to through the dead it sends before it is struck: a
/// mage who stopped to shoot each as it climbed out would never get through them to the coffin.
Goal nearest_coffin()
{
    return {"zombie_coffin_spawner", [](pilot::Pilot& p) {
                while (p.hero() && rt::exists<zombie_coffin_spawner>()) {
                    zombie_coffin_spawner* coffin = rt::nearest<zombie_coffin_spawner>(p.hero()->x, p.hero()->y);
                    const rt::Ref<> handle(coffin);
                    const rt::Box b = coffin->box();
                    p.options().fight = false;
                    // Right up against it, on his side: the dead climb out at its foot, and a blow from there
                    // meets the coffin with them, where a shot from further off is spent on each in turn.
                    const bool west = p.hero()->x < coffin->x;
                    p.stand("by the coffin", west ? rt::Box{b.left - 6, b.top, b.left + 2, b.bottom}
                                                  : rt::Box{b.right - 2, b.top, b.right + 6, b.bottom});
                    p.options().fight = true;
                    if (handle.get() && !p.strike("zombie_coffin_spawner", *coffin, [&] { return !handle.get(); }))
                        return false;
                }
                return true;
            }};
}

/// Down off the burial mound by the east catacombs' far door. A zombie that runs up against the mound's foot under
/// a gunner standing on its edge is out of reach of both her shot, which flies over it, and her butt strike, which
/// starts past it; so she steps down past it, fighting again once on its floor.
void past_the_mound(Route& r)
{
    r.push_back(stand("before the mound", {4220, 1560, 4345, 1616}));
    r.push_back({"past the mound", [](pilot::Pilot& p) {
                     p.options().fight = false;
                     const bool there = p.stand("past the mound", {4430, 1560, 4470, 1616});
                     p.options().fight = true;
                     return there;
                 }});
}

/// From the east catacombs' door up onto the hilltop, its great arena fought through, and over the hill out.
void over_the_hill(Route& r)
{
    r.push_back(door("grave3_door8_1"));
    r.push_back(stand("past the arena's line", {2600, 240, 2760, 288}));
    // The coffins stand by the arena's ends and keep sending the dead until they are smashed, one pair and then
    // ten one by one.
    const auto coffin_or_done = [] {
        const grave3_event6* arena = rt::first<grave3_event6>();
        return rt::exists<zombie_coffin_spawner>() || !arena || arena->zombies == 0;
    };
    for (int i = 0; i < 12; ++i) {
        r.push_back(until("a coffin of the arena", coffin_or_done, 3000));
        r.push_back(nearest_coffin());
    }
    r.push_back(strike("putrid_coffin"));
    r.push_back(fight_through(
        "the hilltop arena", [] { return !rt::exists<grave3_event6>(); }, {2208, 0, 2880, 320}, 40000));
    r.push_back(door("grave3_door_exit"));
}

} // namespace

Route graveyard3(bool everything)
{
    Route r;
    if (everything) {
        r.push_back(stand("among the west graves", {540, 264, 630, 288}));
        r.push_back(silver(10));
    }
    r.push_back(stand("by the grave shaft", {1376, 300, 1436, 320}));
    r.push_back(trigger("grave3_event2"));
    r.push_back(fight_through(
        "the cult's hall", [] { return !rt::exists<grave3_event2>(); }, {1232, 352, 1648, 576}, 30000));
    r.push_back(stand("down the slab's drop", {1232, 1000, 1340, 1040}));
    r.push_back(stand("down the pit", {1400, 1560, 1700, 1632}));
    r.push_back(door("grave3_door2_1"));
    if (!everything) past_the_mound(r);
    over_the_hill(r);
    return r;
}

Route graveyard3_from_start1()
{
    // The deep crypt's tunnel stands open from this start. Its lever lifts the alcove's wall for a while, long
    // enough to pass under it, along the tunnel and up into the east catacombs.
    Route r;
    r.push_back(strike("grave3_lever4_1"));
    r.push_back(stand("up out of the tunnel", {3184, 1560, 3300, 1616}));
    over_the_hill(r);
    return r;
}

} // namespace mission::routes
