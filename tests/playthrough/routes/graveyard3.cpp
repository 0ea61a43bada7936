// The way over the sepulcher: along the hill's graves to the grave shaft and down into the cult's hall, its fight
// won, down the slab's drop into the corridor and its pit into the lower west catacombs, east through their door,
// up onto the hilltop and its great arena fought through, and east over the hill to the way out; or, from the
// mission's first start in the deep crypt, east along its tunnel into the east catacombs and on the same way.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/graveyard/levels/grave3_hilltop_arena.hpp"
#include "content/graveyard/levels/grave3_mutant_cell.hpp"
#include "content/graveyard/levels/grave3_necromancer_cell.hpp"
#include "content/graveyard/levels/grave3_ossuary.hpp"
#include "content/graveyard/levels/grave3_ram_cell.hpp"
#include "content/graveyard/levels/grave3_spider_nest.hpp"
#include "content/graveyard/levels/grave3_two_floor_hall.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>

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

/// From the east catacombs' door up onto the hilltop and its great arena fought through.
void hilltop_arena(Route& r)
{
    r.push_back(door("grave3_door8_1"));
    r.push_back(stand("past the arena's line", {2600, 240, 2760, 288}));
    // The coffins stand by the arena's ends and keep sending the dead until they are smashed, one pair and then
    // ten one by one.
    const auto coffin_or_done = [] {
        const grave3_hilltop_arena* arena = rt::first<grave3_hilltop_arena>();
        return rt::exists<zombie_coffin_spawner>() || !arena || arena->zombies == 0;
    };
    for (int i = 0; i < 12; ++i) {
        r.push_back(until("a coffin of the arena", coffin_or_done, 3000));
        r.push_back(nearest_coffin());
    }
    r.push_back(strike("putrid_coffin"));
    r.push_back(fight_through(
        "the hilltop arena", [] { return !rt::exists<grave3_hilltop_arena>(); }, {2208, 0, 2880, 320}, 40000));
}

/// The great arena, and over the hill out.
void over_the_hill(Route& r)
{
    hilltop_arena(r);
    r.push_back(door("grave3_door_exit"));
}

/// Up the west shaft on the lid by its west wall: stood on at its foot, the shaft's lever shot from it, which
/// sends it up to the ledges under the ram's cell; there the ram fought, its chest taken, and down again by the
/// cell's door to the shaft's foot and back out into the corridor.
void west_shaft(Route& r)
{
    r.push_back(door("grave3_door5_1"));
    r.push_back(hunting_ground("the west shaft's foot", {300, 1100, 700, 1136}));
    r.push_back({"up on the shaft's lid", [](pilot::Pilot& p) {
                     for (int attempt = 0; attempt < 4; ++attempt) {
                         p.wait_until(
                             "the shaft's lever", [] { return rt::exists<grave3_lever6_1>(); }, 600);
                         grave3_lever6_1* lever = rt::first<grave3_lever6_1>();
                         if (!lever) return false;
                         const rt::Ref<platform_moving> lid(static_cast<platform_moving*>(lever->wall1_new.get()));
                         if (!lid.get()) return false;
                         const rt::Box deck = lid->box();
                         if (!p.stand("on the lid", {deck.left + 8, deck.top - 30, deck.right - 8, deck.top - 20}))
                             return false;
                         // On it, not beside it (his head high over its deck), and the lever shot from there: the lid
                         // goes up with him as soon as it is struck.
                         const int toward = lever->x < p.hero()->x ? -1 : 1;
                         p.hold_keys({static_cast<signed char>(toward), false, false});
                         p.step();
                         p.let_go();
                         for (int shot = 0; shot < 12 && rt::exists<grave3_lever6_1>() && p.hero(); ++shot)
                             p.tap("x", 24);
                         const double foot = lid.get() ? lid->y : 0;
                         for (int i = 0; i < 1800 && lid.get() && p.hero() && (lid->active || lid->y == foot); ++i)
                             p.step();
                         if (p.hero() && p.hero()->y < 560) return true;
                     }
                     p.shot("the_shaft_s_lid");
                     p.note_failure("the shaft's lid did not take him up");
                     return false;
                 }});
    r.push_back(trigger("grave3_ram_cell"));
    // The ram comes out across the shaft and charges at him over its gap: he keeps to his ledge, shooting, for
    // one who went after it would drop to the shaft's foot with no way back up to the chest.
    r.push_back({"the ram's cell", [](pilot::Pilot& p) {
                     p.let_go();
                     p.hold_keys({1, false, false});
                     p.step();
                     p.let_go();
                     for (int i = 0; i < 200 && p.hero() && rt::exists<grave3_ram_cell>(); ++i) p.tap("x", 24);
                     if (rt::exists<grave3_ram_cell>()) p.note_failure("the ram's cell did not open");
                     return !rt::exists<grave3_ram_cell>();
                 }});
    r.push_back(chest(4));
    r.push_back(door("grave3_door6_1"));
    r.push_back(hunting_ground("the west shaft's foot again", {300, 1100, 700, 1136}));
    r.push_back(door("grave3_door5_2"));
}

/// The spider nest whose zone stands at (`x`, `y`), sprung from `from` and fought until it opens its door.
Goal nest(const char* name, double x, double y, const rt::Box& from, const rt::Box& hall, double reach = storey)
{
    return {name, [=](pilot::Pilot& p) {
                const rt::Ref<grave3_spider_nest> handle(rt::nearest<grave3_spider_nest>(x, y));
                if (!handle.get() || std::abs(handle->x - x) > 1 || std::abs(handle->y - y) > 1) return true;
                if (!p.stand(name, from)) return false;
                return fight_through(
                           name, [=] { return !handle.get(); }, hall, 12000, reach)
                    .reach(p);
            }};
}

/// Up from the hilltop by the arena's door into the upper corridor: the family crypt's nest, over the gap to
/// the coin and the east crypt's nest, down the hole into the ossuary and its fight, out by its gate into the
/// corridor's east end, and down its slab to the nest hall and its nest, whose door leads to the lower west
/// catacombs, and east through them again to the hill.
void upper_catacombs(Route& r)
{
    r.push_back(door("grave3_door9_2"));
    r.push_back(nest("the family crypt's nest", 1792, 676, {1792, 656, 1840, 688}, {1712, 512, 2096, 800}));
    // Down the ladder into the corridor's east end for its dead: its vampire's bats would flock to the ossuary's
    // gate and hold its fight for ever from the far side.
    r.push_back(hunting_ground("the corridor's east end", {1760, 1000, 2480, 1040}));
    r.push_back(stand("up the corridor's ladder", {2200, 720, 2300, 752}));
    // Over the ossuary's hole and the gap to the east end first: what he hunts on the corridor can take him
    // down the hole, and the ossuary below leads on only down.
    r.push_back(stand("over the gap", {3296, 720, 3400, 752}));
    r.push_back(silver(12));
    r.push_back(stand("up into the east crypt", {3380, 640, 3520, 672}));
    // Fought from the crypt itself: its vampire wakes only while the crypt is in view.
    r.push_back(nest("the east crypt's nest", 3584, 596, {3584, 576, 3640, 608}, {3312, 480, 3696, 688}, 48));
    r.push_back(hunting_ground("the upper corridor's east end", {3296, 720, 3680, 752}));
    r.push_back(trigger("grave3_ossuary"));
    r.push_back(fight_through(
        "the ossuary", [] { return !rt::exists<grave3_ossuary>(); }, {2528, 864, 2912, 1040}, 20000));
    // Out by the ossuary's gate into the corridor, up its ladder for what is left up there, and back down the hole.
    r.push_back(stand("out by the ossuary's gate", {2300, 1000, 2480, 1040}));
    r.push_back(stand("up the corridor's ladder again", {2200, 720, 2300, 752}));
    r.push_back(hunting_ground("the upper corridor", {2200, 720, 2620, 752}));
    r.push_back(stand("down the ossuary's floor", {2730, 1184, 3090, 1216}));
    r.push_back(nest("the nest hall's nest", 2800, 1064, {2730, 1184, 3090, 1216}, {2704, 1008, 3120, 1232}));
    r.push_back(door("grave3_door1_1"));
    r.push_back(door("grave3_door2_1"));
    r.push_back(door("grave3_door8_1"));
}

/// What still keeps the hollow's graves west of the grave shaft (a vampire that flits about over it), shot from
/// the shaft's east lip: one who went after it would drop down the shaft into the cult's hall again, whose way
/// leads on only down.
Goal over_the_grave_shaft()
{
    return {"over the grave shaft", [](pilot::Pilot& p) {
                const auto next = [] {
                    vampire* found = nullptr;
                    rt::each<vampire>([&](vampire& v) {
                        if (!found && v.hp > 0 && !v.summoned && v.x > 1000 && v.x < 1560 && v.y < 340) found = &v;
                    });
                    return found;
                };
                if (!next()) return true;
                if (!p.stand("on the grave shaft's east lip", {1500, 300, 1540, 320})) return false;
                for (int i = 0; i < 120 && p.hero(); ++i) {
                    const vampire* v = next();
                    if (!v) return true;
                    const signed char toward = v->x < p.hero()->x ? -1 : 1;
                    if (p.hero()->facing() != toward) {
                        p.hold_keys({toward, false, false});
                        p.step();
                        p.let_go();
                    }
                    p.tap("x", 24);
                }
                p.note_failure("the vampire over the grave shaft still stands");
                return false;
            }};
}

/// Down the grave steps into the deep crypt: the mutant elite's cell at its west end and its chest, the chest
/// at the foot of the alcove's wall, which its lever lifts for a while, the dead beyond the wall, and through
/// the tunnel wall's lever east into the lower east catacombs.
void deep_crypt(Route& r)
{
    r.push_back(door("grave3_door10_1"));
    r.push_back(stand("past the elite's pillar", {1990, 1630, 2040, 1664}));
    // The elite comes out at the cell's far end while he waits by its pillar: fought from there, not gone after
    // the dead beyond the pillar, whom he cannot reach while it is down.
    r.push_back(until(
        "the cell's elite", [] { return rt::exists<mutant>() || !rt::exists<grave3_mutant_cell>(); }, 900));
    r.push_back(fight_through(
        "the deep crypt's cell", [] { return !rt::exists<grave3_mutant_cell>(); }, {1840, 1296, 2112, 1680}, 12000));
    r.push_back(chest(2));
    // The chest stands in the alcove's wall's foot: the lever lifts the wall off it for a while.
    // Again when the dead keep him from it until the wall is down: the lever is back in a while. The chest lies
    // under the lifted wall, which crushes what stands there as it sinks back: he steps back west from under it
    // with the chest, and goes east under it on the lever's next lift, to the dead that came at him meanwhile.
    // A monster he hunts may draw him east under the lifted wall before it sinks: the lever cannot be struck from
    // there, and from there the east end needs it no more.
    // Clear of the wall's east face (2544) by his own half-width: a gunner stopped to shoot at its edge is under it.
    const auto east_of_the_wall = [](pilot::Pilot& p) {
        const player* hero = p.hero();
        return hero && hero->x >= 2560 && hero->y > 1600;
    };
    const auto by_the_alcove = [east_of_the_wall](std::string name, std::vector<Goal> then, bool east = false) -> Goal {
        return {name, [lever = strike("grave3_lever4_1"), then, east, east_of_the_wall](pilot::Pilot& p) {
                    for (int attempt = 0; attempt < 3; ++attempt) {
                        if (east && east_of_the_wall(p)) return route::play(p, then);
                        p.wait_until(
                            "the alcove's lever", [] { return rt::exists<grave3_lever4_1>(); }, 1200);
                        if (lever.reach(p) && route::play(p, then)) return true;
                        if (!p.hero()) return false;
                    }
                    return false;
                }};
    };
    const Goal step_back{
        "back from under the alcove's wall",
        [east_of_the_wall, west = stand("back from under the alcove's wall", {2440, 1630, 2490, 1664})](
            pilot::Pilot& p) { return east_of_the_wall(p) || west.reach(p); }};
    r.push_back(by_the_alcove("chest 5", {chest(5), step_back}));
    // What flits at the wall's east face (a bat, a vampire) holds a gunner under the wall while she shoots it, and
    // the tail of the chest's lift is too short for that: she waits west of the wall, filling her rifle, for the
    // lever to be back, and goes east on a whole lift of her own.
    const Goal lever_back{"the alcove's lever back", [east_of_the_wall](pilot::Pilot& p) {
                              for (int i = 0;
                                   i < 120 && p.hero() && !east_of_the_wall(p) && !rt::exists<grave3_lever4_1>(); ++i)
                                  p.tap("v", 10);
                              return p.hero() != nullptr;
                          }};
    r.push_back(lever_back);
    // The wall is down by then: what came west under it is hunted with no wall to sink on him.
    r.push_back(sweep("the deep crypt west of the alcove's wall"));
    const Goal from_under_the_wall = stand("east from under the alcove's wall", {2564, 1630, 2600, 1664});
    r.push_back(by_the_alcove(
        "the deep crypt's east end",
        {from_under_the_wall, hunting_ground("the deep crypt's east end", {2560, 1630, 2740, 1664})}, true));
    // The tunnel wall's lever stands on the tunnel's roof: struck from the steps' top beside it, over the wall.
    r.push_back(stand("up the steps by the tunnel wall", {2752, 1580, 2768, 1600}));
    r.push_back(strike("grave3_lever8"));
    r.push_back(stand("up out of the tunnel", {3184, 1560, 3300, 1616}));
}

} // namespace

Route graveyard3(bool everything)
{
    Route r;
    if (everything) {
        r.push_back(stand("among the west graves", {540, 264, 630, 288}));
        r.push_back(silver(10));
        r.push_back(hunting_ground("the west graves", {300, 264, 900, 288}));
        r.push_back(hunting_ground("the east graves", {1000, 296, 1700, 320}));
    }
    // A hunt over the graves that goes after what hovers over the shaft can drop him down it into the hall, whose
    // fight he has then begun: the shaft's lip is no longer to be reached.
    const auto unless_fallen = [everything](Goal g) {
        if (!everything) return g;
        return Goal{g.name, [g](pilot::Pilot& p) {
                        const grave3_two_floor_hall* hall = rt::first<grave3_two_floor_hall>();
                        return (hall && hall->opened) || (p.hero() && p.hero()->y > 352) || g.reach(p);
                    }};
    };
    r.push_back(unless_fallen(stand("by the grave shaft", {1376, 300, 1436, 320})));
    r.push_back(unless_fallen(trigger("grave3_two_floor_hall")));
    r.push_back(fight_through(
        "the cult's hall", [] { return !rt::exists<grave3_two_floor_hall>(); }, {1232, 352, 1648, 576}, 30000));
    r.push_back(stand("down the slab's drop", {1232, 1000, 1340, 1040}));
    if (everything) {
        r.push_back(hunting_ground("the corridor's west end", {960, 1000, 1320, 1040}));
        west_shaft(r);
    }
    r.push_back(stand("down the pit", {1400, 1560, 1700, 1632}));
    if (everything) {
        r.push_back(hunting_ground("the lower west catacombs", {160, 1580, 1600, 1632}));
        r.push_back(silver(11));
        r.push_back(door("grave3_door3_1"));
        r.push_back(stand("into the elite's cell", {1910, 1264, 1960, 1296}));
        r.push_back(fight_through(
            "the elite's cell", [] { return !rt::exists<grave3_necromancer_cell>(); }, {1792, 1088, 2176, 1312},
            12000));
        r.push_back(chest(3));
        r.push_back(door("grave3_door3_2"));
    }
    r.push_back(door("grave3_door2_1"));
    if (!everything) {
        past_the_mound(r);
        over_the_hill(r);
        return r;
    }
    r.push_back(hunting_ground("the lower east catacombs", {3280, 1580, 4400, 1616}));
    hilltop_arena(r);
    upper_catacombs(r);
    // The arena's walls are down: west over the hill to the grave steps, and the deep crypt under it.
    r.push_back(over_the_grave_shaft());
    deep_crypt(r);
    r.push_back(door("grave3_door8_1"));
    r.push_back(hunting_ground("the hill's east slope", {2960, 264, 4200, 288}));
    r.push_back(door("grave3_door_exit"));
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
