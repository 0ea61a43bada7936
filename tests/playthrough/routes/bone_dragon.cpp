// The way down to the bone dragon and its fight: onto the rotten floor that drops him into the pit, the
// cultists' sacrifice waited out, the release, the skull their ritual raises brought down, through the door
// its death opens (the way that takes everything picking up the far hall's coin) and on to the pit; there the head
// struck whenever the dragon is up, until the heart has led the mission to its victory.
#include "playthrough/mission.hpp"

#include "combat/breakable.hpp"
#include "combat/player.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/hold.hpp"
#include "monsters/cultist/ritual.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {
bool in_room(const char* name) { return rt::world().room().name() == name; }
} // namespace

Route bone_dragon_intro(bool everything)
{
    Route r;
    // A restart comes back on the pit's floor with the floor above gone and the sacrifice made.
    const Goal rotten_floor = stand("the rotten floor over the pit", {226, 200, 254, 240});
    r.push_back({rotten_floor.name, [rotten_floor](pilot::Pilot& p) {
                     return !rt::Class::find("graved_event1").first() || rotten_floor.reach(p);
                 }});
    r.push_back(until(
        "the sacrifice", [] { return rt::exists<cultist1_ritual>() && !core::run_held(); }, 3000));
    r.push_back(trigger("graved_event4"));
    r.push_back(boss(
        "the skull the ritual raises", "bone_skull", [] { return door_open("graved_door1_1"); }, {}, 7200));
    r.push_back(door("graved_door1_1"));
    if (everything) r.push_back(silver(23)); // in the far hall's corner past the way on
    r.push_back(door("graved_exit"));
    return r;
}

namespace {
/// The fight: the head struck whenever the dragon is up and shown, as its flash on each hit tells a player,
/// the skulls of its withdrawal fought meanwhile, until `done` (by default, until the heart has faded the mission
/// to its victory).
Goal the_dragon(std::function<bool()> done = [] { return !in_room("room_bone_dragon"); })
{
    return {"the bone dragon", [done](pilot::Pilot& p) {
                p.options().foe = rt::Class::of<bone_skull>();
                p.options().mark = [](const breakable& b) {
                    if (!b.is<bonedragon_head>()) return false;
                    const auto& head = static_cast<const bonedragon_head&>(b);
                    return head.active && head.pattern_frame == 0 && !head.dying;
                };
                // Her lasers and sweeps keep a gunner on the move, and a rifle fills only after a long wait
                // standing still: the cowgirl taps Utility whenever it runs dry on her feet, as a player does, to
                // load at once.
                const player* h = p.hero();
                const bool cowgirl = h && h->pose_kind() == "cowgirl";
                const auto dry = [&p] {
                    const player* me = p.hero();
                    return me && me->gauges().rifle_bullets == 0 && me->grounded != player::in_air;
                };
                constexpr int limit = 150000, tap_every = 30;
                const int end = p.steps_taken() + limit;
                int tapped = p.steps_taken();
                bool won = false;
                while (!won) {
                    const int left = end - p.steps_taken();
                    if (!cowgirl) {
                        won = p.wait_until("the bone dragon", done, limit);
                        break;
                    }
                    if (left <= 0) {
                        won = p.wait_until("the bone dragon", done, 1);
                        break;
                    }
                    p.wait_until(
                        "the bone dragon", [&] { return done() || (dry() && p.steps_taken() - tapped >= tap_every); },
                        left);
                    won = done();
                    if (!won && dry()) {
                        tapped = p.steps_taken();
                        p.tap("v", 0);
                    }
                }
                p.options().foe = {};
                p.options().mark = {};
                return won;
            }};
}
} // namespace

Goal bone_dragon_hurt()
{
    return the_dragon([] {
        const bonedragon_head* head = rt::first<bonedragon_head>();
        return !in_room("room_bone_dragon") || (head && head->hp <= 0.9 * head->hp_max);
    });
}

Route bone_dragon(bool)
{
    Route r;
    r.push_back(the_dragon());
    return r;
}

} // namespace mission::routes
