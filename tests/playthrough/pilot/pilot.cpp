#include "pilot.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "text/question_windows.hpp"
#include "text/text_info.hpp"
#include "world/passage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace pilot {
namespace {

enum Key { left, right, up, down, jump, attack, evade, wrath, enter, key_count };
constexpr const char* key_names[key_count] = {"left", "right", "up", "down", "z", "x", "c", "s", "enter"};
constexpr int attack_every = 8;     // steps between two taps of the attack key
constexpr int unharmed_limit = 420; // steps of striking a target that takes no harm

rt::Box grown(const rt::Box& b, int dx, int dy) { return {b.left - dx, b.top - dy, b.right + dx, b.bottom + dy}; }

bool overlaps(const rt::Box& a, const rt::Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string file_word(std::string s)
{
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
    return s;
}

} // namespace

Pilot::Pilot(drive::Harness& h, Options options) : h_(h), options_(std::move(options)) {}

player* Pilot::hero() const { return the_hero(); }

std::string Pilot::room() const { return std::string(rt::world().room().name()); }

void Pilot::hold(const char* key, bool down_now)
{
    for (int k = 0; k < key_count; ++k) {
        if (key_names[k] != std::string_view(key)) continue;
        if (key_down_[k] == down_now) return;
        key_down_[k] = down_now;
        down_now ? h_.hold(key) : h_.release(key);
    }
}

void Pilot::keys(Keys k)
{
    hold("left", k.dir < 0);
    hold("right", k.dir > 0);
    hold("z", k.jump);
    hold("down", k.down);
}

void Pilot::tap(const char* key, int after)
{
    h_.hold(key);
    step();
    h_.release(key);
    step(after);
}

void Pilot::let_go()
{
    for (int k = 0; k < key_count; ++k) hold(key_names[k], false);
}

void Pilot::step(int n)
{
    for (int i = 0; i < n; ++i) {
        if (player* p = hero(); p && options_.refill_health && p->hp < p->hp_max && p->hp >= 0) {
            p->hp = p->hp_max; // the one thing the pilot does by code: his health
            ++refills_;
        }
        // A message window that waits to be read is closed, one tap at a time; questions are the route's to answer.
        if (key_down_[Key::enter]) {
            hold("enter", false);
        } else {
            bool asking = false;
            rt::each<text_info>([&](text_info& w) { asking = asking || (w.active && !w.is<text_question>()); });
            if (asking) hold("enter", true), ++windows_;
        }
        h_.steps(1);
        ++steps_;
        if (attack_wait_ > 0 && --attack_wait_ == attack_every - 1) hold("x", false);
    }
}

std::filesystem::path Pilot::shot(const std::string& name)
{
    std::filesystem::create_directories(options_.shots);
    const auto path = options_.shots / (file_word(options_.tag + "_" + name) + ".png");
    h_.screenshot(path, 2);
    return path;
}

bool Pilot::at_rest() const
{
    const player* p = hero();
    return p && p->grounded > player::in_air && p->v_move == 0 && !p->evade && !player::paused() &&
           !world::transfer_running();
}

void Pilot::refresh_map()
{
    const player* p = hero();
    const bool other_hero = p && p->cls() != nav_hero_;
    if (map_.width == rt::world().room_width() && map_.height == rt::world().room_height() && !other_hero &&
        map_.signature == TerrainMap::world_signature())
        return;
    map_.read_world();
    if (p) nav_hero_ = p->cls();
    nav_.reset(map_, p ? Moves::of(*p) : Moves{});
}

double Pilot::reach() const
{
    const player* p = hero();
    if (!p) return 0;
    const std::string_view kind = p->pose_kind();
    if (kind == "hunter" || kind == "cowgirl") return 150;
    if (kind == "sorceress" || kind == "warlock") return 110;
    return 26;
}

rt::Instance* Pilot::threat(double within, bool level) const
{
    const player* p = hero();
    if (!p) return nullptr;
    const rt::Box me = p->box();
    rt::Instance* found = nullptr;
    double nearest = within + 1;
    rt::each<monster>([&](monster& m) {
        if (m.hp <= 0 || m.in_background || !m.visible || ignored_.count(m.id())) return;
        const rt::Box b = m.box();
        if (b.empty() || (level && (b.bottom <= me.top - 8 || b.top >= me.bottom + 8))) return;
        if (level && rt::collision_line<wall>(p->x, p->y, m.x, (b.top + b.bottom) / 2.0)) return; // out of a shot's way
        const double gap = std::max({0, b.left - me.right, me.left - b.right});
        if (gap < nearest) nearest = gap, found = &m;
    });
    return found;
}

void Pilot::attack_tap()
{
    if (attack_wait_ > 0) return;
    hold("x", true);
    attack_wait_ = attack_every;
}

bool Pilot::fight()
{
    player* p = hero();
    if (!options_.fight || !p || player::paused() || p->grounded == player::in_air) return false;
    rt::Instance* m = threat(reach());
    if (!m) return false;
    // What takes no harm for long is left alone (a dummy, a shielded thing): the pilot goes on past it.
    auto* target = static_cast<monster*>(m);
    if (target->id() != target_ || target->hp < target_hp_)
        target_ = target->id(), target_hp_ = target->hp, target_since_ = 0;
    if (++target_since_ > unharmed_limit) {
        ignored_.insert(target_);
        return false;
    }
    const int dir = m->x < p->x ? -1 : 1;
    keys({static_cast<signed char>(p->facing() == dir ? 0 : dir), false, false});
    attack_tap();
    step();
    keys({});
    return true;
}

bool Pilot::fail(const Goal& goal, const std::string& why)
{
    let_go();
    const player* p = hero();
    const auto path = shot("stuck_" + room() + "_" + goal.name);
    failure_ = fmt::format("in {}: goal '{}' not reached ({}); hero at {}, {}; screenshot {}", room(), goal.name, why,
                           p ? p->x : -1.0, p ? p->y : -1.0, path.string());
    return false;
}

bool Pilot::go(const Goal& goal, const std::function<bool()>& arrived, bool in_room,
               const std::function<void()>& at_goal)
{
    const std::string start_room = room();
    int best = INT_MAX, since = 0, fighting = 0;
    while (true) {
        if (arrived()) {
            let_go();
            return true;
        }
        if (in_room && room() != start_room) return fail(goal, "the room changed to " + room());
        if (since > options_.patience) return fail(goal, "no headway");
        if (fighting > 8 * options_.patience) return fail(goal, "a fight that never ends");
        if (!hero() || !at_rest()) {
            let_go();
            step();
            ++since;
            continue;
        }
        if (fight()) {
            ++fighting;
            continue;
        }
        refresh_map();
        const Body from = Body::of(*hero());
        const Plan plan = nav_.plan(from, goal);
        ++plans_;
        if (!plan.found) {
            if (std::getenv("PILOT_TRACE"))
                fmt::print(stderr, "no plan from {},{} ms {} explored {} ab {} aj {} gb {}\n", hero()->x, hero()->y,
                           hero()->move_speed, plan.explored, hero()->air_jump, hero()->jump_buffer,
                           hero()->grounded_buffer);
            let_go();
            step(10);
            since += 10;
            continue;
        }
        if (plan.cost < best) best = plan.cost, since = 0;
        if (plan.legs.empty()) { // there: what the goal asks for now
            if (at_goal) at_goal();
            step();
            ++since;
            continue;
        }
        const Leg& first = plan.legs.front();
        if (std::getenv("PILOT_TRACE"))
            fmt::print(stderr, "plan {} legs cost {} from {},{} ms {} kind {} to {},{} keys {}\n", plan.legs.size(),
                       plan.cost, hero()->x, hero()->y, hero()->move_speed, int(first.kind), first.to_x, first.to_y,
                       first.keys.size());
        if (first.kind == Leg::walk) {
            const int dir = first.to_x > first.from_x ? 1 : -1;
            int target = first.to_x;
            for (std::size_t i = 1; i < plan.legs.size() && plan.legs[i].kind == Leg::walk &&
                                    (plan.legs[i].to_x > plan.legs[i].from_x ? 1 : -1) == dir;
                 ++i)
                target = plan.legs[i].to_x;
            for (int i = 0; i < 600; ++i) {
                const player* p = hero();
                if (!p || (target - p->x) * dir <= 0.5 || p->grounded == player::in_air || arrived()) break;
                if (threat(reach())) break;
                keys({static_cast<signed char>(dir), false, false});
                step();
                ++since;
            }
            keys({});
        } else {
            for (const Keys& k : first.keys) {
                keys(k);
                step();
                ++since;
                if (goal.in_flight && arrived()) break;
            }
            keys({});
        }
    }
}

bool Pilot::stand(const std::string& name, const rt::Box& area)
{
    const Goal goal{name, area, false};
    return go(goal, [&] {
        const player* p = hero();
        return p && at_rest() && overlaps(p->box(), area);
    });
}

bool Pilot::touch(const std::string& name, const rt::Box& area)
{
    const Goal goal{name, area, true};
    return go(goal, [&] {
        const player* p = hero();
        return p && overlaps(p->box(), area);
    });
}

bool Pilot::strike(const std::string& name, rt::Instance& target, const std::function<bool()>& done)
{
    const rt::Ref<> handle(&target);
    const rt::Box b = target.box();
    const int along = static_cast<int>(std::min(reach(), 40.0));
    const Goal goal{name, grown(b, along, 8), false};
    return go(goal, done, true, [&] {
        const player* p = hero();
        rt::Instance* t = handle.get();
        if (!p || !t) return;
        const int dir = t->x < p->x ? -1 : 1;
        keys({static_cast<signed char>(p->facing() == dir ? 0 : dir), false, false});
        attack_tap();
    });
}

bool Pilot::enter(const std::string& name, rt::Instance& passage)
{
    const std::string before = room();
    const Goal goal{name, passage.box(), false};
    const bool went = go(
        goal, [&] { return room() != before || world::transfer_running(); }, false,
        [&] {
            keys({});
            hold("up", true);
        });
    hold("up", false);
    if (!went) return false;
    for (int i = 0; i < 900 && (world::transfer_running() || !hero() || player::paused()); ++i) step();
    step(10);
    return true;
}

bool Pilot::wait_until(const std::string& name, const std::function<bool()>& done, int limit)
{
    for (int used = 0; used < limit;) {
        if (done()) {
            let_go();
            return true;
        }
        const int before = steps_;
        if (!fight()) {
            // Nothing in reach: toward the nearest monster on show, else wait.
            const player* p = hero();
            rt::Instance* m = p ? threat(1e9, false) : nullptr;
            if (m && at_rest()) {
                Goal near{name, grown(m->box(), static_cast<int>(reach() * 0.6), 4), false};
                refresh_map();
                const Plan plan = nav_.plan(Body::of(*hero()), near, 20000);
                if (plan.found && !plan.legs.empty()) {
                    const Leg& first = plan.legs.front();
                    if (first.kind == Leg::walk) {
                        const int dir = first.to_x > first.from_x ? 1 : -1;
                        for (int i = 0; i < 60 && hero() && (first.to_x - hero()->x) * dir > 0.5 && !fight(); ++i) {
                            keys({static_cast<signed char>(dir), false, false});
                            step();
                        }
                    } else {
                        for (const Keys& k : first.keys) keys(k), step();
                    }
                    keys({});
                }
            }
            if (steps_ == before) step();
        }
        used += steps_ - before;
    }
    const Goal goal{name, {}, false};
    return fail(goal, "it did not end in time");
}

} // namespace pilot
