// The way through the halls: the specimen room, the library below, the gallery, the chapel's small rooms
// and the kitchen.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route mansion2(bool everything)
{
    Route r;
    // The specimen room's jars break as he steps back out of it, and its door opens once every mutant is dead
    // while he stands on its near side; so after each spell of hunting he comes back there.
    r.push_back(trigger("mansion2_specimen_room"));
    r.push_back({"the specimen room", [](pilot::Pilot& p) {
                     const rt::Box near_side{704, 320, 800, 400};
                     for (int round = 0; round < 40 && !door_open("mansion2_door4_1"); ++round) {
                         if (!p.stand("before the specimen room", near_side)) return false;
                         const int until = p.steps_taken() + 300;
                         if (!p.wait_until(
                                 "the specimen room",
                                 [&] { return door_open("mansion2_door4_1") || p.steps_taken() >= until; }, 600))
                             return false;
                     }
                     return door_open("mansion2_door4_1");
                 }});
    if (everything) {
        r.push_back(silver(5));                // on the hall's high shelf
        r.push_back(door("mansion2_door2_1")); // down to the library
        r.push_back(chest(3));                 // in its east room
        r.push_back(chest(2));                 // on its upper floor
        r.push_back(door("mansion2_door2_2"));
    }
    r.push_back(door("mansion2_door4_1")); // down to the gallery
    r.push_back(trigger("mansion2_sealed_room"));
    r.push_back(until("the sealed gallery", [] { return door_open("mansion2_door5"); }));
    r.push_back(door("mansion2_door5")); // to the chapel
    if (everything) {
        r.push_back(chest(4)); // on its shelves
        r.push_back(silver(6));
        // The wary cat sits up over the chapel until he comes near it, up on the ledge by the window.
        r.push_back(hunting_ground("the chapel's ledge", {576, 752, 640, 800}));
    }
    r.push_back(door("mansion2_door6"));
    // The one-screen rooms, each opened by clearing it.
    const char* rooms[][2] = {{"mansion2_mages_room", "mansion2_door8"},
                              {"mansion2_mutants_room", "mansion2_door9"},
                              {"mansion2_specimens_room", "mansion2_door10"}};
    for (const auto& [event, way_on] : rooms) {
        r.push_back(trigger(event));
        r.push_back(until(event, [way_on] { return door_open(way_on); }));
        r.push_back(door(way_on));
    }
    r.push_back(door("mansion2_door11")); // to the kitchen
    r.push_back(trigger("mansion2_kitchen"));
    r.push_back(stand("the kitchen's middle", {624, 1600, 672, 1664})); // the gate shuts behind him
    r.push_back(until(
        "the kitchen's blaze", [] { return !rt::Class::find("mansion2_kitchen").first(); }, 30000));
    r.push_back(door("mansion2_door_exit"));
    return r;
}

} // namespace mission::routes
