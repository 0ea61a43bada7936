// The laboratory's scene and the scientist's fight on his throne.
#include "playthrough/mission.hpp"

#include "content/mansion/scientist/scientist.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route scientist_intro(bool everything)
{
    Route r;
    if (everything) r.push_back(gold("the gallery's gold")); // dropped by the fleeing lab hands
    // Up the shaft's ledges into the gallery and on to the walk-in: the scene takes him from there into the
    // arena.
    r.push_back(trigger("mansions_event1"));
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
