// What a level pays as it is cleared: every monster about struck down at once, and the score still lying in its
// pickups, for the tests that add up a level's score and kills.
#pragma once
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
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

/// What one step of a full clear does before the step: every marker not yet woken wakes, and everything that can
/// be struck is struck hard, but what `spared` keeps (levers, which want the hero in sight; chests, which pay
/// nothing).
template <class Spared> void strike_everything(Spared spared)
{
    rt::each<monster_appear>([](monster_appear& m) {
        if (!m.active && !m.timers[monster_appear::wake].running()) m.timers[monster_appear::wake] = 1;
    });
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
