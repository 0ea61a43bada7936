// The creature's park: the hero waits out the walk-in and the leaf dance, fights the creature until it is gone
// (out of reach while it is out in the leaves, so the fight goes on until it falls for good), takes the soul the
// enhanced one leaves, and stands at the way out once its fog has dissolved.
#include "playthrough/mission.hpp"

#include "content/town/creature/creature.hpp"
#include "runtime/world.hpp"
#include "world/collectibles.hpp"
#include "world/exit_door.hpp"

namespace mission::routes {

using namespace route;

namespace {
/// An exit door of the park that can be used: the fog over it has gone.
exit_door* way_out()
{
    exit_door* found = nullptr;
    rt::each<exit_door>([&](exit_door& d) {
        if (d.active && !found) found = &d;
    });
    return found;
}
} // namespace

Goal creature_fight(std::function<bool()> done)
{
    return {"the creature", [done](pilot::Pilot& p) {
                if (!until(
                         "the creature's entrance", [] { return rt::exists<::creature>(); }, 2400)
                         .reach(p))
                    return false;
                return boss("the creature", "creature", done).reach(p);
            }};
}

Route creature(bool enhanced)
{
    Route r;
    r.push_back(creature_fight([] { return !rt::exists<::creature>(); })); // what is left of it bleeds out

    if (enhanced) {
        // The soul gathers out of its sparks before it can be taken.
        r.push_back(until(
            "the soul",
            [] {
                const bonus_soul* s = rt::first<bonus_soul>();
                return (s && s->active) || way_out();
            },
            1500));
        r.push_back(
            {"the soul", [](pilot::Pilot& p) { return !rt::exists<bonus_soul>() || take("bonus_soul").reach(p); }});
    }
    r.push_back(until(
        "the way out", [] { return way_out() != nullptr; }, 1500));
    r.push_back({"at the way out", [](pilot::Pilot& p) {
                     exit_door* d = way_out();
                     return d && stand("at the way out", d->box()).reach(p);
                 }});
    return r;
}

Goal creature_hurt()
{
    return creature_fight([] {
        const ::creature* c = rt::first<::creature>();
        return c && c->hp <= 0.85 * c->hp_max;
    });
}

} // namespace mission::routes
