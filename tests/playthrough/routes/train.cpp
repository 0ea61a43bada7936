// The ghost train's car: its face fought in whichever door gives it out, the spawners' hitboxes struck as they
// come, until the car has turned back into the station and its way out opens; then down through it.
#include "playthrough/mission.hpp"

#include "content/town/train/train.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

namespace mission::routes {

using namespace route;

namespace {
exit_door* way_out() { return static_cast<exit_door*>(rt::world().first(rt::Class::find("streett_door2_2"))); }
} // namespace

Route train()
{
    return {{"the ghost train",
             [](pilot::Pilot& p) {
                 // The face is drawn behind the car's mouths: it is the boss the pilot fights while the rest
                 // comes at him.
                 p.options().foe = rt::Class::of<train_monster>();
                 const bool won = p.wait_until(
                     "the way out of the car",
                     [] {
                         const exit_door* d = way_out();
                         return !rt::exists<train_monster>() && d && d->active;
                     },
                     40000);
                 p.options().foe = {};
                 return won;
             }},
            {"down to the station", [](pilot::Pilot& p) {
                 exit_door* d = way_out();
                 return d && p.enter("the door out of the car", *d);
             }}};
}

} // namespace mission::routes
