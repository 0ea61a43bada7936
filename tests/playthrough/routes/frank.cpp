// The generator rooms: the roof walk, the machine hall and the turbine shaft of the approach, whose dynamos
// switch the lightning fields off, down to the slab where the Prototype wakes; its fight in the generator room;
// and the test chamber behind the battery door, where the enhanced Prototype is fought for the mission's soul.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "content/mansion/frankenstein/frank_rooms.hpp"
#include "runtime/world.hpp"
#include "world/collectibles.hpp"

#include <fmt/format.h>

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {

/// The dynamo that stands at (x, y), struck until it falls; nothing when it is gone already.
Goal dynamo(const std::string& name, double x, double y)
{
    return {name, [name, x, y](pilot::Pilot& p) {
                frank_generator* g = rt::nearest<frank_generator>(x, y);
                if (!g || std::hypot(g->x - x, g->y - y) > 8) return true;
                const rt::Ref<frank_generator> handle(g);
                return p.strike(name, *g, [&] { return !handle.get(); });
            }};
}

/// The Prototype can be hurt: lying or rising after a shock, or between the volleys of its last stand.
bool open_to_blows(const frankenstein& boss)
{
    return boss.hp > 0 && boss.armor <= 0 &&
           (boss.state == frankenstein::lying || boss.state == frankenstein::final_phase);
}

bool boss_open()
{
    const frankenstein* boss = rt::first<frankenstein>();
    return boss && open_to_blows(*boss);
}

/// The fight in a generator room, until the giant falls: a blow on it whenever it lies open to them, else the
/// next dynamo, whose death is the only thing that throws it down; once they are all gone, its last stand.
Goal prototype()
{
    return {"the Prototype", [](pilot::Pilot& p) {
                for (int round = 0; round < 400; ++round) {
                    if (!rt::exists<frankenstein>()) return true;
                    if (const frankenstein* b = rt::first<frankenstein>(); b && p.options().trace && p.hero())
                        fmt::print(stderr, "the Prototype: state {} at {} armour {} hp {}, {} dynamos; hero at {},{}\n",
                                   b->state, b->state_counter, b->armor, b->hp, rt::count<frank_generator>(),
                                   p.hero()->x, p.hero()->y);
                    if (frankenstein* boss = rt::first<frankenstein>(); boss && open_to_blows(*boss)) {
                        const rt::Ref<frankenstein> handle(boss);
                        const auto closed = [&] { return !handle.get() || !open_to_blows(*handle.get()); };
                        if (!p.strike("the Prototype, open to blows", *boss, closed)) return false;
                        continue;
                    }
                    const player* hero = p.hero();
                    frank_generator* g = hero ? rt::nearest<frank_generator>(hero->x, hero->y) : nullptr;
                    if (g) {
                        const rt::Ref<frank_generator> handle(g);
                        if (!p.strike("a dynamo", *g, [&] { return !handle.get() || boss_open(); })) return false;
                        continue;
                    }
                    // The shock and the fall: waited out, whatever comes near struck.
                    if (!p.wait_until(
                            "the Prototype's fall", [] { return !rt::exists<frankenstein>() || boss_open(); }, 1500))
                        return false;
                }
                p.note_failure(fmt::format("in {}: the Prototype's fight went on too long", p.room()));
                return false;
            }};
}

/// The four sockets beside the test chamber's door, a battery put into each; the panel opens the door.
Goal batteries()
{
    return {"the battery panel", [](pilot::Pilot& p) {
                const auto* panel = rt::first<mansion_battery_panel>();
                if (!panel || panel->charges < 4) {
                    p.note_failure(fmt::format("in {}: the hero carries {} of the four batteries", p.room(),
                                               panel ? panel->charges : 0));
                    return false;
                }
                std::vector<rt::Ref<mansion_battery_slot>> slots;
                rt::each<mansion_battery_slot>([&](mansion_battery_slot& s) { slots.emplace_back(&s); });
                for (const auto& slot : slots) {
                    if (!slot.get() || !slot.get()->active) continue;
                    if (!p.stand("a battery socket", slot.get()->box())) return false;
                    for (int i = 0; i < 60 && slot.get() && slot.get()->active; ++i) p.tap("up", 2);
                    p.step(12);
                }
                return p.wait_until(
                    "the test chamber's door", [] { return door_open("mansionf_door_elite"); }, 300);
            }};
}

} // namespace

Route frank_intro(bool everything)
{
    Route r;
    r.push_back(dynamo("the roof's dynamo", 560, 160)); // its field bars the roof walk
    r.push_back(door("mansionf_door1_1"));              // down the hatch into the machine hall
    if (everything) {
        // The test chamber, opened with the four batteries; its fight leads on past the generator room.
        r.push_back(batteries());
        r.push_back(door("mansionf_door_elite"));
        return r;
    }
    r.push_back(dynamo("the hall's dynamo", 480, 624));
    r.push_back(dynamo("the shaft's dynamo", 840, 384)); // atop the scaffolding; its field shuts the alcove
    r.push_back(door("mansionf_door_2"));
    r.push_back(trigger("frank_event_intro"));
    r.push_back(until(
        "the awakening", [] { return rt::world().room().name() != "room_frank_intro"; }, 1800));
    return r;
}

Route frank(bool)
{
    Route r;
    r.push_back(prototype());
    r.push_back(until(
        "the corpse's last throes", [] { return door_open("mansionf_door_exit"); }, 1200));
    r.push_back(door("mansionf_door_exit"));
    return r;
}

Route frank_elite(bool)
{
    Route r;
    r.push_back(prototype());
    // The soul gathers out of sparks over the arena before it can be taken.
    r.push_back(until("the soul", [] {
        const bonus_soul* soul = rt::first<bonus_soul>();
        return (soul && soul->active) || door_open("mansionf_door_exit");
    }));
    r.push_back({"the soul", [](pilot::Pilot& p) { return !rt::exists<bonus_soul>() || take("bonus_soul").reach(p); }});
    r.push_back(until(
        "the way out", [] { return door_open("mansionf_door_exit"); }, 600));
    r.push_back(door("mansionf_door_exit"));
    return r;
}

} // namespace mission::routes
