// The vat hall: the gallery's four levers, the chest in the west bay and the silver over the east bay's pools when
// everything is taken, the arena's two levers, the fight with Meiosis until its banner, and the lift up to the plant.
#include "playthrough/mission.hpp"

#include "combat/boss_bar.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "runtime/world.hpp"
#include "world/player_elevator.hpp"

#include <functional>

namespace mission::routes {

using namespace route;

namespace {
/// What to strike now: an open eye (the flank's, or a column's while it peeks), else a mouth, else the body.
rt::Instance* best_target()
{
    slime_xl_hitbox* eye = nullptr;
    rt::each<slime_xl_hitbox>([&](slime_xl_hitbox& w) {
        if (!eye && w.x > 0 && w.hp > 0 && w.peek) eye = &w;
    });
    if (eye) return eye;
    if (slime_xl_mouth* m = rt::first<slime_xl_mouth>(); m && m->visible && m->x > 0) return m;
    return rt::first<::slime_xl>();
}

/// The fight: blows where they count most, until the body has burst and its banner has shown (or, given
/// `enough`, until that holds).
Goal meiosis(std::function<bool()> enough = {})
{
    return {"Meiosis", [enough](pilot::Pilot& p) {
                const auto over = [&enough] {
                    return enough ? enough() : !rt::exists<::slime_xl>() && rt::exists<boss_text>();
                };
                for (int round = 0; round < 2000; ++round) {
                    if (over()) return true;
                    rt::Instance* target = best_target();
                    if (!target) {
                        if (!p.wait_until("the banner", over, 1200)) return false;
                        continue;
                    }
                    const rt::Ref<> handle(target);
                    const bool body = target->is<::slime_xl>();
                    // A blow on the body is given up as soon as something better opens.
                    p.strike("Meiosis", *target, [&] {
                        rt::Instance* now = best_target();
                        return !handle.get() || handle.get()->x < 0 || (body && now && now != handle.get());
                    });
                }
                return over();
            }};
}

bool lift_ready()
{
    const player_elevator* lift = rt::first<player_elevator>();
    return lift && lift->active;
}
} // namespace

Goal meiosis_hurt()
{
    return {"Meiosis hurt", [](pilot::Pilot& p) {
                const Route r = slime_xl(false);
                for (std::size_t i = 0; i + 1 < r.size() && !rt::exists<::slime_xl>(); ++i)
                    if (!r[i].reach(p)) return false;
                return meiosis([] {
                           const ::slime_xl* s = rt::first<::slime_xl>();
                           return !s || s->hp <= 0.9 * s->hp_max;
                       })
                    .reach(p);
            }};
}

Route slime_xl(bool everything)
{
    Route r;
    r.push_back(strike("toxics_lever_active1"));
    if (everything) {
        r.push_back(chest(4));
        r.push_back(hunting_ground("the west bay", {440, 656, 500, 688}));
        r.push_back(silver(9));
        r.push_back(silver(10));
        r.push_back(hunting_ground("the east bay", {1740, 656, 1790, 688}));
    }
    r.push_back(strike("toxics_lever_active2"));
    r.push_back(until(
        "the lid's burst", [] { return rt::exists<::slime_xl>(); }, 1800));
    r.push_back(meiosis());
    r.push_back(until("the lift", lift_ready, 1200));
    r.push_back(door("player_elevator"));
    return r;
}

} // namespace mission::routes
