// The Old Mansion's rooms, each with its route; a room whose route is still empty is left out, so that a run
// that reaches it stops there and says so.
#include "playthrough/mission.hpp"

#include "content/mansion/frankenstein/frank_battery.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <vector>

namespace mission {

bool routes::door_open(const char* name)
{
    const rt::Class c = rt::Class::find(name);
    auto* d = c ? static_cast<exit_door*>(c.first()) : nullptr;
    return d && d->active && !d->animating();
}

bool routes::use_slots(pilot::Pilot& p, const std::string& what, rt::Class kind)
{
    std::vector<rt::Ref<mansion_battery_slot>> slots;
    rt::each<mansion_battery_slot>([&](mansion_battery_slot& s) {
        if (s.is(kind)) slots.emplace_back(&s);
    });
    for (const auto& slot : slots) {
        if (!slot.get() || !slot.get()->active) continue;
        if (!p.stand(what, slot.get()->box())) return false;
        for (int i = 0; i < 60 && slot.get() && slot.get()->active; ++i) p.tap("up", 2);
        p.step(12);
    }
    return true;
}

Routes mansion(bool everything)
{
    return ways_through({
        {"room_mansion1", routes::mansion1(everything)},
        {"room_mansion2", routes::mansion2(everything)},
        {"room_frank_intro", routes::frank_intro(everything)},
        {"room_frank", routes::frank(everything)},
        {"room_frank_elite", routes::frank_elite(everything)},
        {"room_mansion3", routes::mansion3(everything)},
        {"room_mansion4", routes::mansion4(everything)},
        {"room_scientist_intro", routes::scientist_intro(everything)},
        {"room_scientist", routes::scientist(everything)},
    });
}

} // namespace mission
