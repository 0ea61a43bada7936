// What a level pays as it is cleared: every monster about struck down at once, and the score still lying in its
// pickups, for the tests that add up a level's score and kills.
#pragma once
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"

#include <vector>

namespace fixture {

/// Every active monster with health left takes a killing blow.
inline void cut_down()
{
    rt::each<monster>([&](monster& m) {
        if (m.hp > 0 && m.moving) m.deliver(1000, breakable::plain);
    });
}

/// Everything that can be struck is struck hard, but what `spared` keeps (levers, which want the hero in sight;
/// chests, which pay nothing).
template <class Spared> void strike_standing(Spared spared)
{
    std::vector<rt::Ref<breakable>> targets;
    rt::each<breakable>([&](breakable& b) {
        if (!spared(b)) targets.emplace_back(&b);
    });
    for (auto& r : targets)
        if (breakable* b = r.get()) {
            b->damage = 1000;
            b->status = breakable::plain;
            b->take_damage();
        }
}

/// What one step of a full clear does before the step where the level's fights wake what sleeps: every marker not
/// yet woken wakes, and everything that can be struck is struck hard, but what `spared` keeps.
template <class Spared> void strike_everything(Spared spared)
{
    rt::each<monster_appear>([](monster_appear& m) {
        if (!m.active && !m.timers[monster_appear::wake].running()) m.timers[monster_appear::wake] = 1;
    });
    strike_standing(spared);
}

/// The markers still asleep: neither risen nor about to.
inline std::vector<monster_appear*> sleepers()
{
    std::vector<monster_appear*> out;
    rt::each<monster_appear>([&](monster_appear& m) {
        if (!m.active && !m.timers[monster_appear::wake].running()) out.push_back(&m);
    });
    return out;
}

/// A hero walks through every spawn zone of the room, a step in each on the first floor inside it, and so wakes
/// what a hero passing that way wakes. `stand(x, feet)` puts him there and runs the step. Returns the zones with
/// no floor inside them, which no hero can touch.
template <class Stand> std::vector<rt::Box> walk_spawners(Stand stand)
{
    std::vector<rt::Box> zones, floorless;
    rt::each<spawner>([&](spawner& s) { zones.push_back(s.box()); });
    for (const rt::Box& b : zones) {
        bool stood = false;
        for (double x = b.left + 4; !stood && x < b.right; x += 8)
            for (double y = b.top + 16; !stood && y <= b.bottom; ++y)
                if ((combat::wall_at(x, y) || combat::platform_at(x, y)) && !combat::wall_at(x, y - 1)) {
                    stand(x, y);
                    stood = true;
                }
        if (!stood) floorless.push_back(b);
    }
    return floorless;
}

/// The score the pickups left in the room pay.
inline double loot_worth()
{
    double worth = 0;
    rt::each<bonus_score_01>([&](bonus_score_01& b) { worth += b.score_plus; });
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { worth += s.silver_plus; });
    rt::each<bonus_chest_closed>([&](bonus_chest_closed& c) { worth += c.score_to_add; });
    return worth;
}

} // namespace fixture
