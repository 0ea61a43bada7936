// The route of each room of the Old Mansion: only the goals; the pilot finds the ways between them.
#include "mission.hpp"

#include "runtime/world.hpp"
#include "world/exit_door.hpp"

namespace mission {
namespace {

using namespace route;

/// The door of that class stands open, once the fight that holds it is over.
bool door_open(const char* name)
{
    const rt::Class c = rt::Class::find(name);
    auto* d = c ? static_cast<exit_door*>(c.first()) : nullptr;
    return d && d->active && !d->animating();
}

Route mansion1(bool everything)
{
    Route r;
    r.push_back(strike("mansion1_wooden_cover1")); // the boards across the garden wall
    if (everything) r.push_back(silver(1));
    r.push_back(chest(1)); // the bait chest under the oaks, and the ambushes it brings
    r.push_back(stand("the checkpoint", {2150, 500, 2190, 592}));
    r.push_back(clear("the court before the house"));
    r.push_back(trigger("mansion1_event4"));
    r.push_back(until("the gargoyle court", [] { return door_open("mansion1_door1_1"); }));
    r.push_back(door("mansion1_door1_1")); // into the cellars
    if (everything) {
        r.push_back(door("mansion1_door2_2")); // the crypt
        r.push_back(silver(2));
        r.push_back(door("mansion1_door2_1"));
        r.push_back(silver(3));
        r.push_back(silver(4));
    }
    r.push_back(door("mansion1_door_exit"));
    return r;
}

Route mansion2(bool everything)
{
    Route r;
    r.push_back(trigger("mansion2_event1")); // the specimen room's jars
    r.push_back(until("the specimen room", [] { return door_open("mansion2_door4_1"); }));
    if (everything) {
        r.push_back(silver(5));
        r.push_back(door("mansion2_door2_1")); // down to the library
        r.push_back(chest(2));
        r.push_back(silver(6));
        r.push_back(chest(4));
        r.push_back(chest(3));
        r.push_back(door("mansion2_door2_2"));
    }
    r.push_back(door("mansion2_door4_1")); // down to the gallery
    r.push_back(trigger("mansion2_event2"));
    r.push_back(until("the sealed gallery", [] { return door_open("mansion2_door5"); }));
    r.push_back(door("mansion2_door5")); // to the chapel
    r.push_back(door("mansion2_door6"));
    // The one-screen rooms, each opened by clearing it.
    const char* rooms[][2] = {{"mansion2_event3", "mansion2_door8"},
                              {"mansion2_event4", "mansion2_door9"},
                              {"mansion2_event5", "mansion2_door10"}};
    for (const auto& [event, way_on] : rooms) {
        r.push_back(trigger(event));
        r.push_back(until(event, [way_on] { return door_open(way_on); }));
        r.push_back(door(way_on));
    }
    r.push_back(door("mansion2_door11")); // to the kitchen
    r.push_back(trigger("mansion2_event6"));
    r.push_back(stand("the kitchen's middle", {656, 1600, 704, 1664})); // the gate shuts behind him
    r.push_back(until("the kitchen's blaze", [] { return !rt::Class::find("mansion2_event6").first(); }));
    r.push_back(door("mansion2_door_exit"));
    return r;
}

} // namespace

Routes mansion(bool everything)
{
    Routes routes;
    routes["room_mansion1"] = mansion1(everything);
    routes["room_mansion2"] = mansion2(everything);
    return routes;
}

} // namespace mission
