// The Ghost Town's rooms, each with its route; a room that has no route is left out, so that a run that reaches
// it stops there and says so. The rooms' own routes end where their fights are won and the way on stands open:
// here each goes on through it.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"
#include "world/exit_door.hpp"

namespace mission {
namespace {
/// Through the way out of the room that stands open, of the two a boss arena keeps shut until its fog lifts.
route::Goal open_way_out()
{
    return {"through the open way out",
            [](pilot::Pilot& p) {
                exit_door* open = nullptr;
                rt::each<exit_door>([&](exit_door& d) {
                    if (!open && d.active && d.leaves_room()) open = &d;
                });
                return open && p.enter("the open way out", *open);
            },
            true};
}
} // namespace

Routes town(bool everything)
{
    route::Route bridge = routes::street2(everything);
    bridge.push_back(route::door("street2_door_exit"));
    route::Route creature = routes::creature(false);
    creature.push_back(open_way_out());
    route::Route tunnel = routes::street4(everything);
    tunnel.push_back(route::door("street4_door_exit"));
    route::Route train = routes::train();
    train.push_back(route::door("streett_door_exit"));
    route::Route sewers = routes::street5(everything);
    if (!everything) sewers.push_back(route::door("street5_door_exit")); // else on by the hell pocket's own door
    route::Route chamber = routes::street6(everything);
    chamber.push_back(route::door("street_door_exit"));
    return ways_through({
        {"room_street1", routes::street1(everything)},
        {"room_street2", bridge},
        {"room_creature_intro", routes::creature_intro(everything)},
        {"room_creature", creature},
        {"room_street3", routes::street3(everything)},
        {"room_street4", tunnel},
        {"room_train_intro", routes::train_intro()},
        {"room_train", train},
        {"room_street5", sewers},
        {"room_street6", chamber},
        {"room_kraken_intro", routes::kraken_intro()},
        {"room_kraken", routes::kraken()},
    });
}

} // namespace mission
