// The laboratory's scene and the scientist's fight on his throne.
#include "playthrough/mission.hpp"

#include "content/mansion/scientist/scientist.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Goal scientist_hurt(int steps)
{
    return {"a while into the scientist's fight", [steps](pilot::Pilot& p) {
                const int from = p.steps_taken();
                p.options().foe = rt::Class::of<::scientist>();
                const bool hurt = p.wait_until(
                    "a while into the fight",
                    [&] {
                        const ::scientist* s = mansion::the_scientist();
                        return p.steps_taken() >= from + steps && s && s->hp < s->hp_max;
                    },
                    steps + 2100);
                p.options().foe = {};
                return hurt;
            }};
}

Route scientist_intro(bool everything)
{
    Route r;
    if (everything) r.push_back(gold("the gallery's gold")); // dropped by the fleeing lab hands
    // Up the shaft's ledges into the gallery and on to the walk-in: the scene takes him from there into the
    // arena.
    r.push_back(trigger("mansions_walk_in"));
    return r;
}

Route scientist(bool)
{
    Route r;
    r.push_back(until(
        "the scientist's arrival", [] { return !rt::first<::scientist_intro>(); }, 600));
    // Four phases: his flights and stomps, the throne's interludes with their lab hands, and the red cluster
    // that ends him and the fight. He cannot die of blows, so the fight is over only when the room changes.
    // His stomp sends a shock wave along the floor each way: it is leapt.
    r.push_back(boss(
        "the scientist", "scientist", [] { return rt::world().room().name() != "room_scientist"; },
        {"scientist_wave_blast"}, 30000));
    return r;
}

} // namespace mission::routes
