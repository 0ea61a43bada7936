/*
 * Builds the goals of a route as closures and runs them in order. Building a goal touches nothing
 * in the game: class names, spots and pieces are looked up only when `play` calls its `reach`, so
 * a whole route can be written before its room exists. Each closure finds its instance, hands the
 * pilot a box or a test for done, and answers true or false. `with_gold` rewrites a finished
 * route, putting hunts before the passages and in place of the hunting grounds. The goals share
 * the pilot's options and its failure text, so a goal that changes either for its own use has to
 * put it back.
 */
#include "route.hpp"

#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/game_controller.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace route {
namespace {

// Returns false on every path, so a goal can end with `return missing(...)`. The failure text
// takes the room's name at the moment of the call.
bool missing(pilot::Pilot& p, const std::string& goal, const std::string& what)
{
    p.shot("missing_" + goal);
    p.note_failure(fmt::format("in {}: goal '{}': no {} in the room", p.room(), goal, what));
    return false;
}

// Gives the first instance that `pick` accepts, or null. The walk goes on over the rest, and the
// test on `found` keeps later matches from replacing the first.
template <class T, class Pick> T* find(Pick pick)
{
    T* found = nullptr;
    rt::each<T>([&](T& t) {
        if (!found && pick(t)) found = &t;
    });
    return found;
}

/// The chest of that spot, of the kind whose states are `Closed` and `Open`, broken open and its find taken;
/// `found` tells whether the room holds it in either state.
template <class Closed, class Open> bool open_chest(pilot::Pilot& p, const std::string& name, int spot, bool& found)
{
    // The two states are separate classes sharing a spot number, so the chest is looked for twice:
    // closed here, and open after the blows.
    auto* closed = find<Closed>([&](Closed& c) { return c.spot_number == spot; });
    if (closed) {
        const rt::Ref<Closed> handle(closed);
        // The chest counts as broken once the closed instance is gone, which the handle tells
        // without touching a dead pointer. On failure `found` is still set, so the caller reports
        // this failure rather than a missing chest.
        if (!p.strike(name, *closed, [&] { return !handle.get(); })) return found = true, false;
        p.step(30);
    }
    // Searched afresh after the blows and the 30 steps, since the open chest may not have been
    // there before. A chest that was open from the start is found here too.
    auto* open = find<Open>([&](Open& c) { return c.spot_number == spot; });
    // `closed` may point at an instance that is gone by now; from here on it is only tested for
    // null.
    found = closed || open;
    // With no open chest, the result is true if a closed one was broken, and false, with `found`
    // false as well, if the spot held neither.
    if (!open) return closed != nullptr;
    const rt::Ref<Open> handle(open);
    return p.touch(name, open->box()) && p.wait_until(
                                             name, [&] { return !handle.get() || handle.get()->taken; }, 240);
}

} // namespace

Goal door(const std::string& class_name)
{
    // The closing `true` sets `passage`, which is what makes `with_gold` put a hunt in front of
    // this goal.
    return {class_name,
            [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                rt::Instance* passage = c ? c.first() : nullptr;
                if (!passage) return missing(p, class_name, "door called " + class_name);
                return p.enter(class_name, *passage);
            },
            true};
}

Goal silver(int spot)
{
    const std::string name = fmt::format("silver spot {}", spot);
    return {
        name, [name, spot](pilot::Pilot& p) {
            auto* coin = find<bonus_silver_4>([&](bonus_silver_4& s) { return s.spot_number == spot; });
            // A spot may be a chest of silver, struck open before its coin is there to take.
            bool chest = false;
            if (!coin) {
                // `chest` comes back true if the room holds a chest for the spot in either state,
                // and then its result is final. Otherwise the spot may have been emptied earlier,
                // which the run's tally below can tell.
                const bool opened =
                    open_chest<bonus_chest_silver_closed, bonus_chest_silver_open>(p, name, spot, chest);
                if (chest) return opened;
            }
            // Taken already on the way to something else.
            const game_controller* run = core::level_controller();
            // Spots count from 1 and the container from 0: spot 3 reads entry 2 and needs a size
            // of at least 3. The range is checked before the cast index is used, so spot 0 or one
            // past the end falls through to the missing report.
            if (!coin && run && spot >= 1 && static_cast<std::size_t>(spot) <= run->mission_silver_container.size() &&
                run->mission_silver_container[static_cast<std::size_t>(spot - 1)] > 0)
                return true;
            if (!coin) return missing(p, name, name);
            const rt::Ref<bonus_silver_4> handle(coin);
            // Touching is not enough: the goal also waits, up to 240 steps, for the coin to be
            // marked taken or to disappear. The handle is tested before `taken` is read.
            return p.touch(name, coin->box()) && p.wait_until(
                                                     name, [&] { return !handle.get() || handle.get()->taken; }, 240);
        }};
}

Goal chest(int spot)
{
    const std::string name = fmt::format("chest {}", spot);
    return {name, [name, spot](pilot::Pilot& p) {
                bool found = false;
                const bool taken = open_chest<bonus_chest_item_closed, bonus_chest_item_open>(p, name, spot, found);
                // A chest that is present but could not be opened ends the goal here, so the tally
                // is consulted only when the room shows no chest for the spot.
                if (found) return taken;
                // Broken open and taken already on the way to something else.
                const game_controller* run = core::level_controller();
                if (run && spot >= 1 && static_cast<std::size_t>(spot) <= run->mission_chest_container.size() &&
                    run->mission_chest_container[static_cast<std::size_t>(spot - 1)] > 0)
                    return true;
                return missing(p, name, name);
            }};
}

namespace {
/// Whether a place lies in the part of the room a hunt keeps to (anywhere, with none given).
bool keeps_to(const std::optional<rt::Box>& within, double x, double y)
{
    // Left and top edges belong to the box, right and bottom do not: with left 100 and right 200,
    // x = 100 is in and x = 200 is out. Two parts sharing an edge never both claim a piece.
    return !within || (x >= within->left && x < within->right && y >= within->top && y < within->bottom);
}
} // namespace

Goal gold(const std::string& name, std::optional<rt::Box> within)
{
    return {name, [name, within](pilot::Pilot& p) {
                // Keyed by id, as instances come and go between rounds. Without it, a piece that
                // cannot be had would be chosen again every round.
                std::set<rt::Id> left; // no way there, or no headway on it
                // Each round picks one piece and measures costs anew, since he stands somewhere
                // else after every fetch. The cap of 200 rounds bounds the goal, which answers
                // true however it ends.
                for (int piece = 0; piece < 200 && p.hero(); ++piece) {
                    bonus_score_01* next = nullptr;
                    int best = -1;
                    rt::each<bonus_score_01>([&](bonus_score_01& b) {
                        if (b.taken || left.contains(b.id()) || !keeps_to(within, b.x, b.y)) return;
                        // A rough order first: the plan is only made for what lies within a screen or two.
                        const player* hero = p.hero();
                        // Pieces beyond this range are skipped without being entered in `left`, so
                        // they are considered again once he has come closer.
                        if (std::abs(b.x - hero->x) > 800 || std::abs(b.y - hero->y) > 432) return;
                        const int cost = p.cost_to(b.box(), true);
                        if (cost < 0) {
                            left.insert(b.id());
                            return;
                        }
                        // -1 stands for nothing chosen yet. Costs of 90, 40 and 40 in turn take
                        // `best` from -1 to 90 to 40, and the second 40 does not displace the
                        // first.
                        if (best < 0 || cost < best) best = cost, next = &b;
                    });
                    if (!next) return true;
                    const rt::Id id = next->id();
                    // A piece he fails to reach is no failure of the route, so the text from
                    // before the attempt is put back afterwards.
                    const std::string failure = p.failure();
                    if (!p.touch(name, next->box())) {
                        left.insert(id);
                        p.note_failure(failure);
                    }
                }
                return true;
            }};
}

Goal strike(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                // `first()` is asked again after each break, until the class has no instance. A
                // known class with none to begin with succeeds at once; an unknown name is
                // reported as missing.
                while (c && c.first()) {
                    rt::Instance* target = c.first();
                    const rt::Ref<> handle(target);
                    if (!p.strike(class_name, *target, [&] { return !handle.get(); })) return false;
                }
                return c ? true : missing(p, class_name, class_name);
            }};
}

Goal take(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                rt::Instance* thing = c ? c.first() : nullptr;
                if (!thing) return missing(p, class_name, class_name);
                const rt::Ref<> handle(thing);
                return p.touch(class_name, thing->box()) && p.wait_until(
                                                                class_name, [&] { return !handle.get(); }, 240);
            }};
}

Goal trigger(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                rt::Instance* t = c ? c.first() : nullptr;
                // A known class without an instance means the trigger has gone off already, which
                // counts as done. Only an unknown class name fails.
                if (!t) return c ? true : missing(p, class_name, class_name);
                const rt::Ref<> handle(t);
                const rt::Box area = t->box();
                return p.touch(class_name, area);
            }};
}

Goal stand(const std::string& name, const rt::Box& area)
{
    return {name, [name, area](pilot::Pilot& p) { return p.stand(name, area); }};
}

Goal until(const std::string& name, std::function<bool()> done, int limit)
{
    return {name, [name, done = std::move(done), limit](pilot::Pilot& p) { return p.wait_until(name, done, limit); }};
}

Goal boss(const std::string& name, const std::string& class_name, std::function<bool()> done,
          std::vector<std::string> leap_over, int limit)
{
    return {name, [name, class_name, done = std::move(done), leap_over = std::move(leap_over), limit](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                if (!c) return missing(p, name, "class " + class_name);
                for (const std::string& l : leap_over) {
                    const rt::Class waves = rt::Class::find(l);
                    if (!waves) return missing(p, name, "class " + l);
                    p.options().leap_over.push_back(waves);
                }
                // Set only once every class name has been resolved. It stays in force for the
                // whole wait and is taken back below, won or lost, so that the next goals fight by
                // the ordinary rules.
                p.options().foe = c;
                const bool won = p.wait_until(name, done, limit);
                p.options().foe = {};
                p.options().leap_over.clear();
                return won;
            }};
}

// This switch and the two after it take no step of the game and always succeed. The option stays
// as set for all later goals until another such goal changes it.
Goal close_in_low(const std::string& name, bool on)
{
    return {name, [on](pilot::Pilot& p) {
                p.options().close_in_low = on;
                return true;
            }};
}

Goal aim_low_underfoot(const std::string& name, bool on)
{
    return {name, [on](pilot::Pilot& p) {
                p.options().aim_low_underfoot = on;
                return true;
            }};
}

Goal underfoot_in_turns(const std::string& name, bool on)
{
    return {name, [on](pilot::Pilot& p) {
                p.options().underfoot_in_turns = on;
                return true;
            }};
}

Goal clear(const std::string& name, int limit)
{
    return {name, [name, limit](pilot::Pilot& p) {
                return p.wait_until(
                    name,
                    [] {
                        const player* hero = the_hero();
                        bool any = false;
                        rt::each<monster>([&](monster& m) {
                            // Counts what is alive, visible and either in the foreground or small,
                            // strictly nearer than 384 px across and 216 px up or down. With no
                            // hero nothing counts, and the test reads as done.
                            any = any || (hero && m.hp > 0 && m.visible && (!m.in_background || m.small) &&
                                          std::abs(m.x - hero->x) < 384 && std::abs(m.y - hero->y) < 216);
                        });
                        return !any;
                    },
                    limit);
            }};
}

// Works in rounds as `gold` does, with monsters that are skipped for good kept in `left`. It too
// answers true however the hunt ends.
Goal sweep(const std::string& name, std::optional<rt::Box> within)
{
    return {name, [name, within](pilot::Pilot& p) {
                std::set<rt::Id> left;
                for (int foe = 0; foe < 100 && p.hero(); ++foe) {
                    monster* next = nullptr;
                    int best = -1;
                    rt::each<monster>([&](monster& m) {
                        // What scores and counts: not a summoned thing, nor one drawn behind the rest.
                        if (m.hp <= 0 || !m.visible || m.summoned || (m.in_background && !m.small) ||
                            left.contains(m.id()) || !keeps_to(within, m.x, m.y))
                            return;
                        const player* hero = p.hero();
                        if (std::abs(m.x - hero->x) > 800 || std::abs(m.y - hero->y) > 432) return;
                        const rt::Box b = m.box();
                        // The box is widened by 16 px at the sides and below, so a way that brings
                        // him beside or just under the monster counts: sides at 100 and 140 become
                        // 84 and 156.
                        const int cost = p.cost_to({b.left - 16, b.top, b.right + 16, b.bottom + 16}, true);
                        if (cost < 0) {
                            left.insert(m.id());
                            return;
                        }
                        if (best < 0 || cost < best) best = cost, next = &m;
                    });
                    if (!next) return true;
                    const rt::Ref<monster> handle(next);
                    const rt::Id id = next->id();
                    const std::string failure = p.failure();
                    // Options outlive the goal, so the earlier bound is saved here and restored
                    // after each foe, whether it fell or not. Without a `within` of its own, the
                    // sweep leaves the bound in force.
                    const std::optional<rt::Box> hunted = p.options().hunt_within;
                    if (within) p.options().hunt_within = within;
                    // The pilot is not told which monster was chosen: he fights by his own choice
                    // of target, and this one's death merely ends the wait. After 1500 steps
                    // without it, the monster is left and the next is tried.
                    if (!p.wait_until(
                            name, [&] { return !handle.get() || handle.get()->hp <= 0; }, 1500)) {
                        left.insert(id);
                        p.note_failure(failure);
                    }
                    p.options().hunt_within = hunted;
                }
                return true;
            }};
}

namespace {

/// With the pilot's trace on, what is left in the room as he leaves a part of it: the monsters that score and
/// the gold.
Goal leftovers(const std::string& name)
{
    return {name, [name](pilot::Pilot& p) {
                if (!p.options().trace) return true;
                const player* hero = p.hero();
                fmt::print(stderr, "left in {} at {} (hero {:.0f},{:.0f}):\n", p.room(), name, hero ? hero->x : 0,
                           hero ? hero->y : 0);
                rt::each<monster>([&](monster& m) {
                    // Hidden and background monsters are listed with a mark, although `sweep`
                    // passes over some of them, so the trace can show why one was left.
                    if (m.hp <= 0 || m.summoned) return;
                    fmt::print(stderr, "  {} at {:.0f},{:.0f} worth {:.0f}{}{}\n", m.cls().name(), m.x, m.y,
                               m.hp_max * (m.small ? 1 : 2), m.visible ? "" : " hidden",
                               m.in_background ? " behind" : "");
                });
                rt::each<bonus_score_01>([&](bonus_score_01& b) {
                    if (!b.taken) fmt::print(stderr, "  gold at {:.0f},{:.0f} worth {:.0f}\n", b.x, b.y, b.score_plus);
                });
                return true;
            }};
}

} // namespace

Goal hunting_ground(const std::string& name, const rt::Box& area, std::optional<rt::Box> within)
{
    // Played as it stands, the goal does nothing and succeeds. The box it carries matters only to
    // `with_gold`, which replaces the goal.
    Goal g{name, [](pilot::Pilot&) { return true; }};
    g.ground = area;
    g.ground_within = within;
    return g;
}

// A ground becomes four goals (stand, sweep, gold, trace), and a passage gets three put before it.
// Three plain goals, one door and one ground thus make 3 + 4 + 4 = 11. Nothing is hunted after the
// last passage or ground.
Route with_gold(Route route)
{
    Route out;
    for (Goal& g : route) {
        if (g.ground) {
            // Where he finds no way onto the ground, he hunts from where he got to.
            out.push_back({g.name, [name = g.name, area = *g.ground](pilot::Pilot& p) {
                               const std::string failure = p.failure();
                               if (!p.stand(name, area)) p.note_failure(failure);
                               // Failing to reach the ground is forgiven; only the loss of the
                               // hero stops the route here.
                               return p.hero() != nullptr;
                           }});
            out.push_back(sweep("the monsters of " + g.name, g.ground_within));
            out.push_back(gold("the gold of " + g.name, g.ground_within));
            out.push_back(leftovers(g.name));
            continue;
        }
        if (g.passage) out.push_back(sweep("the monsters before " + g.name, g.ground_within));
        if (g.passage) out.push_back(gold("the gold before " + g.name, g.ground_within));
        if (g.passage) out.push_back(leftovers(g.name));
        // Moved last, because the lines above still read its name and bounds.
        out.push_back(std::move(g));
    }
    return out;
}

// Goals after a failed one are not tried, as each counts on the hero being where the one before
// left him. An empty route succeeds.
bool play(pilot::Pilot& p, const Route& route)
{
    for (const Goal& g : route)
        if (!g.reach(p)) return false;
    return true;
}

} // namespace route
