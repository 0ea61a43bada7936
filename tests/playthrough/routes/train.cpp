// The ghost train's car: its face fought in whichever door gives it out, the spawners' hitboxes struck as they
// come, until the car has turned back into the station and its way out opens; then down through it.
#include "playthrough/mission.hpp"

#include "content/town/train/train.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

namespace mission::routes {

using namespace route;

namespace {
exit_door* door_named(const char* name) { return static_cast<exit_door*>(rt::world().first(rt::Class::find(name))); }
exit_door* way_out() { return door_named("streett_door2_2"); }
} // namespace

Route train_intro()
{
    return {{"up to the old platform",
             [](pilot::Pilot& p) {
                 exit_door* d = door_named("streett_door1_1");
                 return d && p.enter("the door up to the platform", *d);
             }},
            {"taken into the train's car", [](pilot::Pilot& p) {
                 return p.wait_until(
                     "the car", [&p] { return p.room() == "room_train"; }, 2400);
             }}};
}

Goal train_face_hurt()
{
    return {"the train's face struck", [](pilot::Pilot& p) {
                p.options().foe = rt::Class::of<train_monster>();
                const bool hurt = p.wait_until(
                    "the face struck",
                    [] {
                        const train_monster* m = rt::first<train_monster>();
                        return m && m->hp < m->hp_max;
                    },
                    12000);
                p.options().foe = {};
                return hurt;
            }};
}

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
