// The way through the house's lower floors: the upper floor's lift ambush, the middle floor's two fenced arenas
// and the arena at the foot of the lift shaft, whose lift goes on to the laboratory. Taking everything, the
// route first opens the two locked doors of the upper floor: the shut room's silver, then the stairwell's
// silver and the reptile's cage, and over the top floor back down through its broken floor.
#include "playthrough/mission.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/player_elevator.hpp"

namespace mission::routes {

using namespace route;

namespace {

constexpr int reptile = 2; // her hero index

/// The event of that class has run to its end.
bool over(const char* event) { return !rt::Class::find(event).first(); }

/// A lift of that class stands open and usable.
bool lift_ready(const char* name)
{
    const rt::Class c = rt::Class::find(name);
    rt::Instance* i = c ? c.first() : nullptr;
    auto* cabin = i && i->is<player_elevator>() ? static_cast<player_elevator*>(i) : nullptr;
    return cabin && cabin->active && !cabin->animating();
}

/// The plain lift the last arena opens at its end: the one of no level pair.
player_elevator* way_down()
{
    player_elevator* found = nullptr;
    rt::each<player_elevator>([&](player_elevator& e) {
        if (!found && e.cls() == rt::Class::of<player_elevator>() && e.active && !e.animating()) found = &e;
    });
    return found;
}

Goal into_way_down()
{
    return {"the lift down to the laboratory", [](pilot::Pilot& p) {
                player_elevator* lift = way_down();
                if (!lift) {
                    p.note_failure("in " + p.room() + ": no lift down after the arena");
                    return false;
                }
                return p.enter("the lift down to the laboratory", *lift);
            }};
}

/// A screenshot of the moment, to be looked at.
Goal look(const std::string& name)
{
    return {"a look at " + name, [name](pilot::Pilot& p) {
                p.shot(name);
                return true;
            }};
}

/// About `n` steps more of the fight, for a scene to come to its moment.
Goal hold_on(const std::string& name, int n)
{
    return {name, [name, n](pilot::Pilot& p) {
                const int end = p.steps_taken() + n;
                return p.wait_until(
                    name, [&p, end] { return p.steps_taken() >= end; }, n + 600);
            }};
}

/// Goals of the reptile's story, played only while she is still to be won here: a run with her already won
/// finds no cage, no watcher and no rescue.
Goal while_reptile_locked(const std::string& name, Route steps)
{
    return {name, [steps = std::move(steps)](pilot::Pilot& p) {
                return g::global_stats[core::hero_unlocked + reptile] > 0 || play(p, steps);
            }};
}

bool exists(const char* name) { return rt::Class::find(name).first() != nullptr; }

} // namespace

Route mansion4(bool everything)
{
    Route r;
    if (everything) {
        r.push_back(strike("door_lock1"));     // both locks of the upper floor's doors
        r.push_back(door("mansion4_door2_1")); // down to the shut room
        r.push_back(silver(13));
        r.push_back(look("shut_room"));
        r.push_back(door("mansion4_door2_2"));
        r.push_back(door("mansion4_door1_1")); // down to the stairwell's foot
        r.push_back(strike("reptile_unlock0"));
        r.push_back(look("cage_broken"));
        r.push_back(until("the freed reptile's leap", [] { return over("reptile_unlock1"); }));
        r.push_back(silver(14));
        r.push_back(hunting_ground("the stairwell's foot", {272, 1024, 400, 1072}));
        r.push_back(door("mansion4_door3_2")); // up to the top floor, and down through its broken floor
        r.push_back(hold_on("the top floor's fade-in", 40));
        r.push_back(look("top_floor"));
        r.push_back(hunting_ground("the top floor's east end", {1712, 144, 1776, 192}));
        r.push_back(hunting_ground("the top floor's middle", {1216, 144, 1344, 192}));
    }
    r.push_back(trigger("mansion4_lift_ambush"));
    r.push_back(stand("past the lift ambush", {2040, 384, 2120, 432})); // the lift is called once he walks on
    r.push_back(until("the lift ambush", [] { return lift_ready("mansion4_elevator1_1"); }));
    r.push_back(door("mansion4_elevator1_1"));
    r.push_back(look("middle_floor"));
    r.push_back(trigger("mansion4_cacodemon_arena"));
    r.push_back(until(
        "the cacodemon arena", [] { return over("mansion4_cacodemon_arena"); }, 20000));
    r.push_back(trigger("mansion4_mutant_arena"));
    if (everything)
        r.push_back(
            while_reptile_locked("the reptile watching from her ledge",
                                 {until(
                                      "the reptile on the ledge", [] { return exists("reptile_unlock2"); }, 600),
                                  hold_on("her landing", 120), look("reptile_watching")}));
    r.push_back(until(
        "the mutant arena", [] { return over("mansion4_mutant_arena"); }, 20000));
    if (everything) {
        r.push_back(clear("the stretch before the hidden chest"));
        r.push_back(trigger("mansion4_hidden_chest"));
        r.push_back(until("the hidden chest", [] { return over("mansion4_hidden_chest"); }));
        r.push_back(chest(9));
    }
    r.push_back(door("mansion4_elevator2_2"));
    r.push_back(stand("out of the lift", {2368, 656, 2448, 704}));
    r.push_back(look("lift_arena"));
    if (everything)
        r.push_back(while_reptile_locked("the reptile's rescue",
                                         {until(
                                              "the reptile's rescue", [] { return exists("reptile_unlock3"); }, 40000),
                                          hold_on("her pounce", 70), look("rescue")}));
    r.push_back(until(
        "the lift arena", [] { return way_down() != nullptr; }, 40000));
    r.push_back(into_way_down());
    return r;
}

} // namespace mission::routes
