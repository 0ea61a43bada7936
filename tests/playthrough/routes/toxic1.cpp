// The way through the works' first level: the pump lever and the drained pool, the crane lever on the tunnel
// roof, the slime arena, the lower galleries' cracked door, the loft's fight, the filter hall and the roofs.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "content/toxic/levels/toxic1_crane_pan.hpp"
#include "content/toxic/levels/toxic1_cultist_arena.hpp"
#include "content/toxic/levels/toxic1_pump_house.hpp"
#include "content/toxic/levels/toxic1_slime_arena.hpp"
#include "content/toxic/waste_props.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace mission::routes {

using namespace route;

Goal blow_crack(const char* door_class, const rt::Box& shelter)
{
    return {std::string("the crack over ") + door_class, [door_class, shelter](pilot::Pilot& p) {
                const rt::Instance* d = rt::Class::find(door_class).first();
                if (!d) return false;
                if (door_open(door_class)) return true;
                exploding_barrel* drum = nullptr;
                rt::each<exploding_barrel>([&](exploding_barrel& b) {
                    if (!drum || std::abs(b.x - d->x) < std::abs(drum->x - d->x)) drum = &b;
                });
                if (!drum) return false;
                const rt::Ref<exploding_barrel> handle(drum);
                if (!drum->hit && !p.strike("the drum", *drum, [&] { return !handle.get() || handle.get()->hit; }))
                    return false;
                return p.stand("clear of the blast", shelter) &&
                       p.wait_until(
                           "the door blown open", [door_class] { return door_open(door_class); }, 600);
            }};
}
Goal fight_through(const std::string& name, std::function<bool()> done, const rt::Box& arena, int limit, double reach)
{
    return {name, [name, done, arena, limit, reach](pilot::Pilot& p) {
                constexpr int spell = 300;
                for (int round = 0; round < limit / spell && !done(); ++round) {
                    const player* h = p.hero();
                    if (!h) return false;
                    // What is left on another level than his: the highest first, then what lies down in a sump
                    // or a pit that he cannot strike into from its edge, within the reach over and under the arena.
                    const monster* apart = nullptr;
                    const int feet = h->box().bottom;
                    rt::each<monster>([&](monster& m) {
                        const rt::Box b = m.box();
                        if (m.hp <= 0 || m.x < arena.left || m.x > arena.right || m.y < arena.top - reach ||
                            m.y > arena.bottom + reach || std::abs(b.bottom - feet) < 24)
                            return;
                        if (!apart || b.bottom < apart->box().bottom) apart = &m;
                    });
                    if (apart) {
                        const rt::Box b = apart->box();
                        p.stand(name, {b.left - 48, b.bottom - 30, b.right + 48, b.bottom});
                    }
                    p.wait_until(name, done, spell);
                }
                if (!done()) {
                    // What still stands in it, and where he is, for seeing why.
                    std::string left;
                    rt::each<monster>([&](monster& m) {
                        if (m.hp > 0 && m.x >= arena.left && m.x <= arena.right && m.y >= arena.top - reach &&
                            m.y <= arena.bottom + reach)
                            left += fmt::format(" {} at {:.0f},{:.0f};", m.cls().name(), m.x, m.y);
                    });
                    const player* h = p.hero();
                    p.note_failure(fmt::format("{}: the arena did not end in time; he is at {:.0f},{:.0f}; left:{}",
                                               name, h ? h->x : 0, h ? h->y : 0, left));
                }
                return done();
            }};
}
Goal hive_rounds(const std::string& name, std::function<bool()> over, rt::Box arena, Goal between, int rounds,
                 AtHive at_hive)
{
    return {name, [over, between, arena, rounds, at_hive](pilot::Pilot& p) {
                for (int round = 0; round < rounds && !over() && p.hero(); ++round) {
                    between.reach(p);
                    for (auto& h : instances<hive>())
                        if (h && h->hp > 0 && h->x >= arena.left && h->x <= arena.right) at_hive(p, h);
                }
                return over();
            }};
}
Goal with_hives(const std::string& name, std::function<bool()> over, rt::Box arena, double reach)
{
    return hive_rounds(name, over, arena, fight_through(name, over, arena, 1500, reach), 40,
                       [](pilot::Pilot& p, const rt::Ref<hive>& handle) {
                           p.strike("a hive", *handle.get(), [&] { return !handle || handle->hp <= 0; });
                       });
}

namespace {
/// A goal of the way up to `x`: nothing once he stands past it already (restarted at the checkpoint at the foot
/// of the tunnel roof, beyond the pump pool and the crane yard).
Goal short_of(double x, Goal then)
{
    return {then.name, [x, then](pilot::Pilot& p) {
                const player* h = p.hero();
                return (h && h->x > x) || then.reach(p);
            }};
}
/// A goal of the yard's side of the pump pool, which the way on from beyond it no longer needs drained.
Goal before_the_pool(Goal then)
{
    constexpr double pool_far_side = 1920;
    return short_of(pool_far_side, std::move(then));
}
/// A goal of the crane yard's, which the way on no longer needs once the plug is out of the tunnel (a restart
/// at the slime arena's door finds it out).
Goal while_plugged(Goal then)
{
    return {then.name, [then](pilot::Pilot& p) { return !rt::exists<toxic1_tunnel_plug>() || then.reach(p); }};
}
} // namespace

Route toxic1(bool everything)
{
    Route r;
    if (everything) {
        r.push_back(silver(1)); // up on the yard's pipe bridge
        r.push_back(hunting_ground("the yard", {720, 392, 780, 416}));
        r.push_back(hunting_ground("the yard's puddle", {500, 392, 560, 416}));
    }
    r.push_back(before_the_pool(strike("toxic1_lever_pump")));
    r.push_back(before_the_pool(until("the pump pool drains", [] { return !rt::exists<toxic1_pump_drain>(); })));
    if (everything) { // the ambush on the drained pool's bed, end to end
        r.push_back(hunting_ground("the drained pool's near end", {1600, 480, 1660, 496}));
        r.push_back(hunting_ground("the drained pool's far end", {1800, 480, 1860, 496}));
    }
    r.push_back(short_of(2260, stand("the valve housing", {2180, 360, 2260, 384})));
    if (everything) {
        r.push_back(hunting_ground("the crane yard", {2450, 392, 2520, 416}));
        r.push_back(hunting_ground("the crane yard's east end", {3020, 392, 3080, 416}));
    }
    r.push_back(while_plugged(stand("the tunnel roof", {3300, 200, 3420, 224})));
    if (everything) r.push_back(silver(2));
    r.push_back(strike("toxic1_lever_crane"));
    r.push_back(until("the crane knocks the plug out", [] { return !rt::exists<toxic1_crane_pan>(); }));
    r.push_back(stand("across the slime arena's trigger", {3700, 392, 3760, 416}));
    r.push_back(
        fight_through("the slime arena", [] { return !rt::exists<toxic1_slime_arena>(); }, {3584, 208, 4064, 416}));
    if (everything) {
        r.push_back(silver(3));
        r.push_back(hunting_ground("the works' floor", {4720, 392, 4750, 416}));
    }
    r.push_back(blow_crack("toxic1_door2_1", {6560, 500, 6600, 576}));
    r.push_back(door("toxic1_door2_1")); // up into the loft
    r.push_back(stand("in the loft", {7690, 300, 7760, 320}));
    r.push_back(strike("bg_hanger")); // the loft's hanger: the fight waits for it
    r.push_back(
        fight_through("the loft's fight", [] { return !rt::exists<toxic1_cultist_arena>(); }, {7424, 112, 7984, 320}));
    r.push_back(door("toxic1_door4_1"));
    if (everything) r.push_back(silver(4));
    r.push_back(door("toxic1_door6_1"));
    if (everything) {
        r.push_back(door("toxic1_door7_1")); // the pipe gallery
        r.push_back(chest(1));
        r.push_back(door("toxic1_door8_2"));
    }
    r.push_back(blow_crack("toxic1_door1_1", {6960, 560, 7000, 576}));
    r.push_back(door("toxic1_door1_1")); // up onto the roofs
    if (everything) {
        r.push_back(blow_crack("toxic1_door3_1", {8860, 400, 8900, 480}));
        r.push_back(door("toxic1_door3_1")); // the vault
        r.push_back(chest(2));
        r.push_back(door("toxic1_door3_2"));
        r.push_back(silver(5));
    }
    r.push_back(door("toxic1_door_exit"));
    return r;
}

} // namespace mission::routes
