#include "pilot.hpp"

#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "heroes/gunner/gunner.hpp"
#include "runtime/world.hpp"
#include "text/question_windows.hpp"
#include "text/text_info.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"
#include "world/passage.hpp"
#include "world/player_elevator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace pilot {
namespace {

enum Key { left, right, up, down, jump, attack, evade, wrath, utility, enter, key_count };
constexpr const char* key_names[key_count] = {"left", "right", "up", "down", "z", "x", "c", "s", "v", "enter"};
constexpr int attack_every = 8;         // steps between two taps of the attack key
constexpr int unharmed_limit = 420;     // steps of striking a target that takes no harm
constexpr int underfoot_after = 60;     // steps of striking unharmed before a gunner aims low at a foe at his boots
constexpr int off_screen_wait = 240;    // steps with nothing on show before the pilot hunts beyond the screen
constexpr int close_in_after_hurt = 90; // steps after a hurt in which he goes for what stands just out of reach
constexpr int butt_gap = 8;             // px between a gunner and a foe that his butt strike surely meets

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
    // Only what the key should be at the next step: the game takes one change of a key a step, so a key pressed
    // and let go again between two steps would leave changes queued that play on long after.
    for (int k = 0; k < key_count; ++k)
        if (key_names[k] == std::string_view(key)) key_down_[k] = down_now;
}

void Pilot::send_keys()
{
    for (int k = 0; k < key_count; ++k) {
        if (key_sent_[k] == key_down_[k]) continue;
        key_sent_[k] = key_down_[k];
        key_down_[k] ? h_.hold(key_names[k]) : h_.release(key_names[k]);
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
    const bool kept = std::find(std::begin(key_names), std::end(key_names), std::string_view(key)) !=
                      std::end(key_names); // one the pilot keeps track of
    kept ? hold(key, true) : h_.hold(key);
    step();
    kept ? hold(key, false) : h_.release(key);
    step(after);
}

void Pilot::attack_up(int after)
{
    hold("up", true);
    hold("x", true);
    step();
    hold("x", false);
    step(after);
    hold("up", false);
}

void Pilot::let_go()
{
    for (int k = 0; k < key_count; ++k) hold(key_names[k], false);
}

void Pilot::log_keys() const
{
    // One file for the whole program, its runs one after another.
    static std::FILE* const out = std::fopen(options_.key_log, "w");
    if (!out) return;
    int held = 0;
    for (int k = 0; k < key_count; ++k) held |= key_sent_[k] << k;
    rt::Random next = rt::rng();
    const player* p = hero();
    fmt::print(out, "{} {} {:03x} {} {} {:016x}\n", steps_, room(), held, p ? p->x : 0.0, p ? p->y : 0.0, next.next());
}

void Pilot::step(int n)
{
    for (int i = 0; i < n; ++i) {
        // The one thing the pilot does by code: his health, up to the beasts' most or the others' starting hp.
        if (player* p = hero();
            p && options_.refill_health && p->hp >= 0 && p->hp < (p->hp_max > 0 ? p->hp_max : p->hp_check)) {
            p->hp = p->hp_max > 0 ? p->hp_max : p->hp_check;
            ++refills_;
            hurt_at_ = steps_;
        }
        // A message window that waits to be read is closed, one tap at a time; questions are the route's to answer.
        if (key_sent_[Key::enter]) {
            hold("enter", false);
        } else {
            bool asking = false;
            rt::each<text_info>([&](text_info& w) { asking = asking || (w.active && !w.is<text_question>()); });
            if (asking) hold("enter", true), ++windows_;
        }
        send_keys();
        h_.steps(1);
        ++steps_;
        if (options_.watch) options_.watch();
        if (options_.key_log) log_keys();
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

namespace {
// The heroes' families, by the kind their poses are drawn for.
bool gunner_kind(std::string_view kind) { return kind == "hunter" || kind == "cowgirl"; }
bool beast_kind(std::string_view kind) { return kind == "reptile" || kind == "werewolf"; }
bool mage_kind(std::string_view kind) { return kind == "sorceress" || kind == "warlock"; }
} // namespace

double Pilot::reach() const
{
    const player* p = hero();
    if (!p) return 0;
    const std::string_view kind = p->pose_kind();
    if (gunner_kind(kind)) return 150;
    if (mage_kind(kind)) return 110;
    return 26;
}

bool Pilot::boss_like(const breakable& m) const
{
    return (options_.foe && m.is(options_.foe)) || (options_.mark && !m.is<monster>() && options_.mark(m));
}

bool Pilot::worth_fighting(const breakable& m) const
{
    if (m.hp <= 0 || !m.visible) return false;
    if (boss_like(m)) {
        // The boss, unless he is parked out of the room between his phases.
        const rt::Box b = m.box();
        return b.right > 0 && b.bottom > 0 && b.left < rt::world().room_width() && b.top < rt::world().room_height();
    }
    if (!m.is<monster>()) return false;
    // What is drawn behind the rest is left alone (armour worn by another, a hanger), but not the small
    // crawlers that go there too: a spider holds a fight like any other.
    if (m.in_background && !m.small) return false;
    const auto it = ignored_.find(m.id());
    return it == ignored_.end() || it->second <= steps_;
}

void Pilot::each_target(const std::function<void(breakable&)>& f) const
{
    rt::each<monster>([&](monster& m) {
        if (worth_fighting(m)) f(m);
    });
    if (options_.mark)
        rt::each<breakable>([&](breakable& b) {
            if (!b.is<monster>() && worth_fighting(b)) f(b);
        });
}

rt::Instance* Pilot::threat(double within, bool level) const
{
    const player* p = hero();
    if (!p) return nullptr;
    const rt::Box me = p->box();
    const std::string_view kind = p->pose_kind();
    const bool gunner = gunner_kind(kind);
    rt::Instance* found = nullptr;
    double nearest = within + 1;
    each_target([&](breakable& m) {
        const rt::Box b = m.box();
        // On his level: the monster's box meets the band where his shots and strikes go.
        if (b.empty() || (level && (b.bottom <= p->y - 8 || b.top > p->y + 8))) return;
        if (level && rt::collision_line<wall>(p->x, p->y, m.x, (b.top + b.bottom) / 2.0)) return; // out of a shot's way
        const double gap = std::max({0, b.left - me.right, me.left - b.right});
        // A gunner's shot flies level 6 px above his origin: past a butt's reach it goes over what stands
        // lower (a foe on the floor below his ledge) and under what floats higher, however long he fires.
        if (level && gunner && gap > 14 && (b.top > p->y - 2 || b.bottom <= p->y - 10)) return;
        if (gap < nearest) nearest = gap, found = &m;
    });
    return found;
}

namespace {
// The upward aim of each family leaves the hero here (from his origin, forward and up) and climbs one px a px.
struct Aim {
    double forward, up;
};
Aim upward_aim(std::string_view kind)
{
    if (gunner_kind(kind)) return {10, 17}; // the rifle's muzzle held up
    if (mage_kind(kind)) return {8, 14};
    return {4, 10}; // a claw swung up
}
} // namespace

rt::Instance* Pilot::overhead(double within, int side) const
{
    const player* p = hero();
    if (!p) return nullptr;
    const Aim aim = upward_aim(p->pose_kind());
    rt::Instance* found = nullptr;
    double nearest = within + 1;
    each_target([&](breakable& m) {
        const rt::Box b = grown(m.box(), 3, 3);
        if (b.empty() || b.bottom > p->y - 8) return; // on his level: for the plain strike
        for (const int dir : {-1, 1}) {
            if (side != 0 && dir != side) continue;
            // The aim's line: (sx + t * dir, sy - t); the stretch of t in the box's columns and in its rows.
            const double sx = p->x + aim.forward * dir, sy = p->y - aim.up;
            const double c1 = (b.left - sx) * dir, c2 = (b.right - sx) * dir;
            const double lo = std::max({0.0, std::min(c1, c2), sy - b.bottom}),
                         hi = std::min({within, std::max(c1, c2), sy - b.top});
            if (lo > hi || lo >= nearest) continue;
            if (rt::collision_line<wall>(sx, sy, sx + lo * dir, sy - lo)) continue;
            nearest = lo, found = &m;
        }
    });
    return found;
}

bool Pilot::on_passage() const
{
    const player* p = hero();
    if (!p) return false;
    // Or so near one that the step he is still sliding would carry him onto it.
    const rt::Box me = grown(p->box(), 8, 0);
    bool on = false;
    const auto test = [&](rt::Instance& i) { on = on || overlaps(me, i.box()); };
    rt::each<exit_door>(test);
    rt::each<player_elevator>(test);
    return on;
}

double Pilot::aim_spot(const rt::Instance& m, int dir) const
{
    // The spot from which the aim's line runs through the middle of its box.
    const player* p = hero();
    const Aim aim = upward_aim(p ? p->pose_kind() : "");
    const rt::Box b = m.box();
    const double rise = (p ? p->y : m.y) - aim.up - (b.top + b.bottom) / 2.0;
    return (b.left + b.right) / 2.0 - dir * (rise + aim.forward);
}

bool Pilot::on_screen(const rt::Instance& m)
{
    const rt::View& v = rt::view();
    return m.x >= v.x - 16 && m.x < v.x + 400 && m.y >= v.y - 16 && m.y < v.y + 232;
}

rt::Instance* Pilot::quarry() const
{
    // What holds a fight is what is on screen: the nearest of those, else the nearest anywhere.
    const player* p = hero();
    if (!p) return nullptr;
    rt::Instance* found = nullptr;
    double best = 1e18;
    bool found_on_screen = false;
    const std::optional<rt::Box>& within = options_.hunt_within;
    each_target([&](breakable& m) {
        if (within && (m.x < within->left || m.x >= within->right || m.y < within->top || m.y >= within->bottom))
            return;
        const bool on_screen = Pilot::on_screen(m);
        const double d = std::hypot(m.x - p->x, m.y - p->y);
        if ((on_screen && !found_on_screen) || (on_screen == found_on_screen && d < best))
            found = &m, best = d, found_on_screen = on_screen;
    });
    return found;
}

double Pilot::shot_height() const
{
    const player* p = hero();
    const std::string_view kind = p ? p->pose_kind() : std::string_view{};
    if (gunner_kind(kind)) return 6;
    if (mage_kind(kind)) return 0;
    return -1;
}

void Pilot::reload_tap()
{
    // Utility skips the wait before the magazine fills, as a player taps it; a tap now and then will do.
    hold("v", steps_ % 30 == 0);
    step();
    hold("v", false);
}

bool Pilot::rifle_dry() const
{
    const auto* g = dynamic_cast<const gunner*>(hero());
    if (!g) return false;
    if (g->rifle_bullets <= 0) filling_ = true;
    if (g->rifle_bullets >= g->rifle_bullets_max) filling_ = false;
    return g->rifle_bullets <= 0 || (options_.full_magazine && filling_);
}

void Pilot::attack_tap()
{
    if (attack_wait_ > 0) return;
    hold("x", true);
    attack_wait_ = attack_every;
}

bool Pilot::fight(double inside)
{
    player* p = hero();
    if (!options_.fight || !p || player::paused() || p->grounded == player::in_air) return false;
    const std::string_view kind = p->pose_kind();
    const bool gunner = gunner_kind(kind), beast = beast_kind(kind);
    if (charge_hold_ > 0) { // a charged attack being held: on until its release
        hold("x", --charge_hold_ > 0);
        hold("up", aim_up_ && charge_hold_ > 0);
        step();
        return true;
    }
    rt::Instance* m = threat(reach() - inside);
    // Nothing on his level: something over him on the line of his upward aim, a turret or a floating cat; but
    // not from a door or a lift, where Up would take him away.
    aim_up_ = !m && !on_passage() && (m = overhead(reach() - inside)) != nullptr;
    // A boss up high is struck from where the aim meets his middle, which the hunt goes to, not from wherever
    // the aim's line grazes a corner of him.
    if (aim_up_ && boss_like(static_cast<const breakable&>(*m))) aim_up_ = false, m = nullptr;
    if (!m && steps_ - hurt_at_ < close_in_after_hurt) {
        // Something that has just hurt him stands a little beyond his reach (its sweep is longer than his): he
        // closes in on it rather than walk on into its blows.
        if (rt::Instance* near = threat(reach() + 40)) {
            keys({static_cast<signed char>(near->x < p->x ? -1 : 1), false, false});
            step();
            keys({});
            return true;
        }
    }
    if (!m) return false;
    // What takes no harm for long is left alone for a while (a dummy, a shield, a statue still asleep); before
    // that the pilot tries its charged attack, or for the beasts a quicker double strike.
    auto* target = static_cast<breakable*>(m);
    if (target->id() != target_) target_total_ = 0;
    if (target->id() != target_ || target->hp < target_hp_)
        target_ = target->id(), target_hp_ = target->hp, target_since_ = 0;
    // Nor does the pilot stay for ever on one that heals as fast as it is hurt.
    const bool boss = boss_like(*target);
    if (!boss && (++target_since_ > unharmed_limit || ++target_total_ > 2 * unharmed_limit)) {
        target_total_ = 0;
        // On the way to a goal, for as long as the goal lasts; while waiting out a fight, for a while.
        ignored_[target_] = waiting_ ? steps_ + unharmed_limit : INT_MAX;
        if (options_.trace)
            fmt::print(stderr, "leaves {} at {},{} hp {} alone\n", target->cls().name(), target->x, target->y,
                       target->hp);
        target_since_ = 0;
        return false;
    }
    // An empty rifle fills while the gunner stands still.
    const rt::Box mine = p->box(), its = m->box();
    // A butt strike's reach; with `full_magazine` only at the height the strike goes (its strip over his head
    // when aimed up), where a foe on a shelf just over him would take blows that all miss.
    const bool butt_height =
        aim_up_ ? its.top < p->y - 12 && its.bottom > p->y - 16 : its.top < p->y + 3 && its.bottom > p->y - 4;
    const bool close =
        std::max({0, its.left - mine.right, mine.left - its.right}) <= 14 && (!options_.full_magazine || butt_height);
    if (gunner && rifle_dry() && !close) {
        keys({});
        hold("x", false);
        reload_tap();
        return true;
    }
    int dir = m->x < p->x ? -1 : 1;
    if (aim_up_ && overhead(reach() - inside, p->facing()) == m) dir = p->facing(); // right over him: as he faces
    keys({static_cast<signed char>(p->facing() == dir ? 0 : dir), false, false});
    hold("up", aim_up_);
    const bool at_boots = gunner && !aim_up_ && close && its.top >= p->y + 3 && its.bottom > p->y;
    if (!at_boots) {
        low_since_ = 0;
        low_hp_.clear();
    } else {
        const auto last = low_hp_.find(target->id());
        if (last != low_hp_.end() && target->hp < last->second) low_since_ = 0, low_hp_.clear();
        low_hp_[target->id()] = target->hp;
        ++low_since_;
    }
    const bool underfoot =
        options_.aim_low_underfoot && at_boots &&
        (target_since_ > underfoot_after || (options_.underfoot_in_turns && low_since_ > underfoot_after));
    if (options_.aim_low_underfoot) hold("down", underfoot);
    const bool armoured = target_since_ > unharmed_limit / 3;
    if (armoured && !beast && p->facing() == dir && attack_wait_ == 0) {
        charge_hold_ = p->attack_charge_time + 6;
        hold("x", true);
    } else if (armoured && beast) {
        if (attack_wait_ > attack_every / 2) attack_wait_ = 0;
        attack_tap();
    } else {
        attack_tap();
    }
    step();
    keys({});
    if (charge_hold_ == 0) hold("up", false);
    if (options_.aim_low_underfoot) hold("down", false);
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
    int best = INT_MAX, since = 0, fighting = 0, held = 0;
    ignored_.clear();
    waiting_ = false;
    while (true) {
        if (arrived()) {
            let_go();
            return true;
        }
        if (in_room && room() != start_room) return fail(goal, "the room changed to " + room());
        if (since > options_.patience) return fail(goal, "no headway");
        if (fighting > 8 * options_.patience) return fail(goal, "a fight that never ends");
        if (held > 8 * options_.patience) return fail(goal, "the game holds him still");
        if (!hero() || !at_rest()) {
            const bool in_a_fight = charge_hold_ > 0 || attack_wait_ > 0; // a shot's kick, a strike's follow-through
            if (charge_hold_ == 0) let_go();
            if (charge_hold_ > 0) hold("x", --charge_hold_ > 0);
            step();
            // While the game holds the hero still (a scene plays out) he is not failing to get on.
            ++(player::paused() ? held : in_a_fight ? fighting : since);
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
            if (options_.trace)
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
        // Up, held at a door that did not take him (he was still striking, say), would keep him looking up
        // instead of walking.
        hold("up", false);
        const Leg& first = plan.legs.front();
        if (options_.trace)
            fmt::print(stderr, "plan {} legs cost {} from {},{} ms {} kind {} to {},{} keys {}\n", plan.legs.size(),
                       plan.cost, hero()->x, hero()->y, hero()->move_speed, int(first.kind), first.to_x, first.to_y,
                       first.keys.size());
        if (first.kind == Leg::walk) {
            const int dir = first.to_x > first.from_x ? 1 : -1;
            int target = first.to_x;
            std::size_t after = 1;
            for (; after < plan.legs.size() && plan.legs[after].kind == Leg::walk &&
                   (plan.legs[after].to_x > plan.legs[after].from_x ? 1 : -1) == dir;
                 ++after)
                target = plan.legs[after].to_x;
            for (int i = 0; i < 600; ++i) {
                const player* p = hero();
                if (!p || (target - p->x) * dir <= 0.5 || p->grounded == player::in_air || arrived()) break;
                // A fight on the way, a little inside the reach so that it holds once he stops: the walk is
                // planned again after it.
                if (fight(16)) break;
                // He stops short rather than run past the place the walk leads to: the floor up to it was
                // tried, not what lies beyond, and a step too far can be off the end of a rung. Each step he
                // stands loses him speed, and he goes on slower until he is there: a plan made again from a
                // pixel or two short of a leap's foot can lead back the other way, and the next plan back again.
                const double speed = p->move_speed + (p->move_speed <= p->move_speed_limit ? p->move_speed_delta : 0);
                // Within 0.4 px, so that his place (rounded to the pixel) is the one the plan goes on from.
                if ((p->real_x + speed * dir - target) * dir > 0.4) {
                    const bool still = p->move_speed <= 0;
                    keys({});
                    step();
                    ++since;
                    if (still) break; // not even his slowest step fits
                    continue;
                }
                keys({static_cast<signed char>(dir), false, false});
                step();
                ++since;
            }
            keys({});
            // A leap next was tried from rest there, so he comes to a stop before the plan is made again: from
            // a run the same keys fly another way, and the plan would swing between two places for ever.
            if (after < plan.legs.size() && plan.legs[after].kind == Leg::leap)
                for (int i = 0; i < 20 && hero() && hero()->move_speed > 0 && at_rest() && !arrived(); ++i) {
                    step();
                    ++since;
                }
        } else {
            Body foretold = from;
            bool told = false;
            for (const Keys& k : first.keys) {
                keys(k);
                step();
                ++since;
                // In the trace, the first step on which the leap leaves the way foretold for it.
                if (options_.trace && !told && hero()) {
                    foretold.step(map_, nav_.moves(), k);
                    told = std::abs(foretold.x - hero()->x) > 2 || std::abs(foretold.y - hero()->y) > 2;
                    if (told) trace_off_course(foretold);
                }
                if (goal.in_flight && arrived()) break;
            }
            keys({});
        }
    }
}

void Pilot::trace_off_course(const Body& foretold) const
{
    const player* p = hero();
    std::string there;
    rt::each<rt::Instance>([&](rt::Instance& i) {
        if (&i != p && std::abs(i.x - p->x) < 48 && std::abs(i.y - p->y) < 48)
            there += fmt::format(" {} at {:.0f},{:.0f}{}", i.cls().name(), i.x, i.y, i.visible ? "" : " (hidden)");
    });
    fmt::print(stderr, "off the leap at {:.0f},{:.0f} (foretold {},{}){}{}, near him:{}\n", p->x, p->y, foretold.x,
               foretold.y, p->hit_cd == 1 ? ", hit" : "", player::paused() ? ", held" : "",
               there.empty() ? " nothing" : there);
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

int Pilot::cost_to(const rt::Box& area, bool in_flight)
{
    const player* p = hero();
    if (!p) return -1;
    refresh_map();
    const Plan plan = nav_.plan(Body::of(*p), Goal{"", area, in_flight});
    return plan.found ? plan.cost : -1;
}

bool Pilot::strike(const std::string& name, rt::Instance& target, const std::function<bool()>& done)
{
    const rt::Ref<> handle(&target);
    const rt::Box b = target.box();
    // Beside it and on its level: a shot over a low chest from a rim above it flies past. A body taller than a
    // man is met by any rifle shot on its level, from as far as the rifle reaches.
    const std::string_view kind = hero() ? hero()->pose_kind() : "";
    const bool rifle = gunner_kind(kind);
    const int along = static_cast<int>(rifle && b.height() > 48 ? reach() : std::min(reach(), 40.0));
    rt::Box area{b.left - along, b.top + b.height() / 2, b.right + along, b.bottom};
    // A thing that hangs in the air with no floor beside it (a bell's striker) is struck from the floor below,
    // in a jump.
    refresh_map();
    const bool hung = !map_.walls.meets(b.left, b.bottom, b.right - 1, b.bottom + 1) &&
                      !map_.platforms.meets(b.left, b.bottom, b.right - 1, b.bottom + 1);
    if (hung) area.bottom += 48;
    const Goal goal{name, area, false};
    return go(goal, done, true, [&] {
        const player* p = hero();
        rt::Instance* t = handle.get();
        if (!p || !t) return;
        const int dir = t->x < p->x ? -1 : 1;
        keys({static_cast<signed char>(p->facing() == dir ? 0 : dir), false, false});
        // An empty rifle fills only while the trigger is left alone; Utility skips the wait, before a claw or a
        // blow knocks him off his feet and throws the reload away.
        if (rifle && rifle_dry()) return reload_tap();
        // A spell's round body reaches up to 4 px over its line (the warlock's first spirit), so a mage's cast
        // from the floor meets what hangs just over it, a lock on a door.
        const rt::Box tb = t->box();
        const bool mage = mage_kind(kind);
        const double line = p->y - shot_height() - (mage ? 2 : 0);
        // Only the beasts strike in the air: a gunner or a mage meets a hung thing over his head with the aim held
        // up, from the spot on the floor where that line runs through its middle.
        const bool beast = beast_kind(kind);
        if (hung && !beast && tb.bottom <= line && p->grounded != player::in_air) {
            const double spot = aim_spot(*t, dir);
            if (std::abs(spot - p->x) > 3) {
                keys({static_cast<signed char>(spot < p->x ? -1 : 1), false, false});
                step();
                keys({});
                return;
            }
            if (p->facing() != dir) {
                keys({static_cast<signed char>(dir), false, false});
                step();
                keys({});
            }
            hold("up", true);
            attack_tap();
            step();
            hold("up", false);
            return;
        }
        // Overhead, or above the line a shot flies along from the floor: a jump, striking as he comes level.
        if ((hung && tb.bottom <= p->box().top + 4) || (shot_height() >= 0 && tb.bottom <= line)) {
            if (p->facing() != dir) step(); // turned toward it first
            for (int i = 0; i < 20 && handle.get() && hero(); ++i) {
                keys({0, i < 10, false});
                const player* me = hero();
                const double now = me->y - (shot_height() >= 0 ? shot_height() : 0);
                const bool level =
                    shot_height() >= 0 ? now >= tb.top + 1 && now < tb.bottom - 1 : me->box().top <= tb.bottom;
                if (i > 1 && level) attack_tap();
                step();
            }
            keys({});
            return;
        }
        attack_tap();
    });
}

bool Pilot::enter(const std::string& name, rt::Instance& passage)
{
    const std::string before = room();
    // A way out of the room that leaves him in it took him through some other door beside it.
    const bool leaves = passage.is<exit_door>() && static_cast<exit_door&>(passage).leaves_room();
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
    if (leaves && room() == before) {
        note_failure("in " + before + ": " + name + " left him in the room");
        return false;
    }
    return true;
}

bool Pilot::dodge()
{
    player* p = hero();
    if ((options_.leap_over.empty() && !options_.foe) || !p || !at_rest() || charge_hold_ > 0) return false;
    // Something of the kinds to leap over runs along the floor at his feet, near enough that a leap now has
    // him over it as it passes.
    const auto coming = [&] {
        const player* me = hero();
        if (!me) return false;
        const double feet = me->box().bottom;
        for (const rt::Class& c : options_.leap_over)
            for (const rt::Instance* i : c.list()) {
                const double moved = i->x - i->xprevious;
                const double ahead = (me->x - i->x) * (moved < 0 ? -1 : 1);
                if (moved != 0 && ahead > -4 && ahead < 8 * std::abs(moved) + 16 && i->y > feet - 24 && i->y < feet + 8)
                    return true;
            }
        return false;
    };
    const auto leap = [&] {
        let_go();
        for (int i = 0; i < 14; ++i) {
            keys({0, i < 12, false});
            step();
        }
        keys({});
        return true;
    };
    if (coming()) return leap();
    // A boss dropping onto him from above: out from under him toward the roomier side, and over what his
    // landing sends along the floor.
    const rt::Box me = p->box();
    if (options_.foe)
        for (const rt::Instance* f : options_.foe.list()) {
            if (f->y - f->yprevious < 4 || f->box().bottom > me.top || std::abs(f->x - p->x) > 40) continue;
            const int away = f->x > p->x ? -1 : 1;
            const int dir = rt::collision_line<wall>(p->x, p->y, p->x + away * 48, p->y) ? -away : away;
            for (int i = 0; i < 30 && hero() && hero()->grounded != player::in_air; ++i) {
                if (coming()) return leap();
                keys({static_cast<signed char>(i < 20 ? dir : 0), false, false});
                step();
            }
            keys({});
            return true;
        }
    return false;
}

bool Pilot::strike_up_at(const rt::Instance& m)
{
    player* p = hero();
    const rt::Box b = m.box();
    if (!p || b.bottom > p->y - 24) return false;
    const std::string_view kind = p->pose_kind();
    const bool gunner = gunner_kind(kind), beast = beast_kind(kind);
    // From the place on his floor where his upward aim meets it, a shot or spell; a beast's charged pounce,
    // aimed up, takes him onto what floats ahead of him within his leap.
    // A beast's pounce takes only monsters: at a thing the route marks it would leap at the empty air past it,
    // so he jumps and claws at that instead.
    if (beast && !m.is<monster>()) return false;
    const double rise = p->y - upward_aim(kind).up - (b.top + b.bottom) / 2.0;
    const double across = std::clamp(rise, 24.0, 90.0);
    if (beast ? std::hypot(across, m.y - p->y) > 130 : (reach() <= 26 || rise * std::sqrt(2.0) > reach() + 20))
        return false;
    refresh_map();
    const Body from = Body::of(*p);
    const int first_side = p->x < m.x ? -1 : 1;
    for (const int side : {first_side, -first_side}) {
        // On whichever side of it he is, or the other where that is walled.
        const int spot = static_cast<int>(std::lround(beast ? m.x + side * across : aim_spot(m, -side)));
        const rt::Box feet{spot - 4, p->box().top, spot + 4, p->box().bottom};
        if (spot < 16 || spot > rt::world().room_width() - 16) continue;
        const Plan plan = nav_.plan(from, Goal{"a place to strike up from", feet, false}, 4000);
        if (!plan.found) continue;
        if (plan.legs.empty()) {
            if (gunner && rifle_dry()) {
                keys({});
                reload_tap();
                return true;
            }
            const int dir = m.x < p->x ? -1 : 1;
            const int charge = p->attack_charge_time + 6; // the hero may be gone once steps are taken
            keys({static_cast<signed char>(p->facing() == dir ? 0 : dir), false, false});
            hold("up", true);
            if (beast) {
                step();
                keys({});
                hold("x", true);
                for (int i = 0; i < charge; ++i) step();
                hold("x", false);
                step(4);
            } else {
                attack_tap();
                step();
            }
            hold("up", false);
            keys({});
            return true;
        }
        const Leg& first = plan.legs.front();
        if (first.kind != Leg::walk) return false; // no leaps for this: the hunt's own ways at it will do
        const int dir = first.to_x > first.from_x ? 1 : -1;
        for (int i = 0; i < 30 && hero() && (first.to_x - hero()->x) * dir > 0.5 && !fight(); ++i) {
            keys({static_cast<signed char>(dir), false, false});
            step();
        }
        keys({});
        return true;
    }
    return false;
}

void Pilot::jump_strike(rt::Instance& m)
{
    // Straight up under it, steering after it, and a strike (up, while it is still above) once it is near.
    const rt::Ref<> handle(&m);
    bool struck = false;
    for (int i = 0; i < 60; ++i) {
        const player* me = hero();
        const rt::Instance* q = handle.get();
        if (!me || !q) break;
        const double dx = q->x - me->x;
        keys({static_cast<signed char>(std::abs(dx) > 6 ? (dx < 0 ? -1 : 1) : 0), i < 12, false});
        if (!struck && i > 2 && overlaps(grown(me->box(), 26, 14), q->box())) {
            // Not over a door or a lift: Up held as he lands there would take him through it.
            hold("up", q->box().bottom <= me->y - 8 && !on_passage());
            attack_tap();
            struck = true;
        }
        step();
        hold("up", false);
        if (i > 2 && hero() && hero()->grounded != player::in_air) break;
    }
    keys({});
}

bool Pilot::wait_until(const std::string& name, const std::function<bool()>& done, int limit)
{
    waiting_ = true;
    last_on_screen_ = steps_;
    for (int used = 0; used < limit;) {
        if (done()) {
            let_go();
            return true;
        }
        const int before = steps_;
        if (dodge()) {
            // Over it; the fight goes on where he lands.
        } else if (!fight()) {
            // Nothing in reach: toward the nearest monster on show, else wait.
            rt::Instance* m = quarry();
            // A wave often rises a while after the last has fallen: nothing on show is waited for a little
            // before the pilot goes after what stands beyond the screen (and out of an arena's shut view).
            if (m && on_screen(*m)) last_on_screen_ = steps_;
            if (m && !on_screen(*m) && steps_ - last_on_screen_ < off_screen_wait) m = nullptr;
            const player* gunner = hero();
            const std::string_view gun = gunner ? gunner->pose_kind() : std::string_view{};
            if (m && at_rest() && (gun == "hunter" || gun == "cowgirl") && rifle_dry()) {
                // An empty rifle fills only while he stays on his feet: a chase or a leap after a quarry out
                // of his shot's way would keep it empty for good.
                keys({});
                step();
            } else if (m && at_rest() && (options_.foe || options_.mark) && strike_up_at(*m)) {
                // At a boss floating high: a shot or a pounce, or a step toward where one goes from.
            } else if (m && at_rest()) {
                // Onto its floor beside it where there is one (a ledge it walks); else at it in the air.
                refresh_map();
                const Body from = Body::of(*hero());
                Plan plan;
                const rt::Box qb = m->box(), mine = hero()->box();
                const Aim aim = upward_aim(hero()->pose_kind());
                const double rise = hero()->y - aim.up - (qb.top + qb.bottom) / 2.0;
                bool aimed = false;
                // What walks a floor of its own over him is met on that floor first (a mage on a shelf).
                const bool stands =
                    rt::collision_point<platform>(m->x, qb.bottom) || rt::collision_point<wall>(m->x, qb.bottom);
                if (stands) plan = nav_.plan(from, Goal{name, grown(m->box(), 20, 0), false}, 20000);
                if (!plan.found && qb.bottom <= hero()->y - 8 && rise * 1.41 < reach()) {
                    // Over his level yet within his upward aim: to a spot on his floor where the aim meets it,
                    // on the side of it he is on first.
                    const int near = m->x < hero()->x ? 1 : -1;
                    for (const int side : {near, -near}) {
                        const int sx = static_cast<int>(aim_spot(*m, side));
                        plan = nav_.plan(from, Goal{name, {sx - 3, mine.top, sx + 4, mine.bottom}, false}, 20000);
                        if ((aimed = plan.found)) break;
                    }
                }
                if (!plan.found) plan = nav_.plan(from, Goal{name, grown(m->box(), 20, 0), false}, 20000);
                if (!plan.found) plan = nav_.plan(from, Goal{name, grown(m->box(), 12, 4), true}, 20000);
                if (options_.trace)
                    fmt::print(stderr, "hunt {} at {},{} box {},{} from {},{}: found {} legs {} bullets {}\n",
                               m->cls().name(), m->x, m->y, m->box().top, m->box().bottom, hero()->x, hero()->y,
                               plan.found, plan.legs.size(), hero()->gauges().rifle_bullets);
                const player* me = hero();
                const std::string_view kind = me->pose_kind();
                // What walks a ledge over him is met on its ledge: a leap straight up at it from below meets the
                // ledge's underside, or passes up through it and lands there too soon to strike.
                const bool on_a_floor =
                    rt::collision_point<platform>(m->x, qb.bottom) || rt::collision_point<wall>(m->x, qb.bottom);
                if (!options_.fight && plan.found && plan.legs.empty()) {
                    // Not fighting (to be killed, say): he waits beside it.
                    keys({});
                    step();
                } else if (options_.fight && !aimed && !on_a_floor && qb.bottom <= me->y - 24 &&
                           qb.bottom > mine.top - 56 && std::abs(m->x - me->x) < 40) {
                    jump_strike(*m);
                } else if (options_.fight && options_.close_in_low && plan.found && plan.legs.empty() &&
                           gunner_kind(kind) && qb.top > me->y - shot_height() && qb.bottom > me->y &&
                           std::max({0, qb.left - mine.right, mine.left - qb.right}) > 14) {
                    // A foe on his floor lower than his shot's line, which flies over it: he walks in until the
                    // butt's short reach takes it in. A single step at a time would leave him where he was, the
                    // rifle's kick undoing it whenever he fires at what hops into the line meanwhile.
                    const rt::Ref<> low(m);
                    const signed char toward = m->x < me->x ? -1 : 1;
                    for (int i = 0; i < 30 && hero() && hero()->grounded != player::in_air && low.get(); ++i) {
                        const rt::Box near = low.get()->box(), at = hero()->box();
                        if (std::max({0, near.left - at.right, at.left - near.right}) <= butt_gap) break;
                        keys({toward, false, false});
                        step();
                    }
                    keys({});
                } else if (plan.found && plan.legs.empty() && gunner_kind(kind) && rifle_dry()) {
                    // An empty rifle: it fills while he stands still, not while he keeps pulling the trigger.
                    keys({});
                    reload_tap();
                } else if (plan.found && plan.legs.empty()) {
                    // Beside it but not level with it: strike up or down at it, or leap at it when it floats
                    // high.
                    const rt::Box b = m->box();
                    const int dir = m->x < hero()->x ? -1 : 1;
                    keys({static_cast<signed char>(hero()->facing() == dir ? 0 : dir), false, false});
                    if (b.bottom <= hero()->y - 24) {
                        step();
                        for (int i = 0; i < 12; ++i) {
                            keys({0, true, false});
                            if (i == 8) hold("x", true);
                            step();
                            hold("x", false);
                        }
                        keys({});
                    } else {
                        hold("up", b.bottom <= hero()->y - 8 && !on_passage());
                        hold("down", b.top > hero()->y + 8);
                        attack_tap();
                        step();
                        hold("up", false);
                        hold("down", false);
                    }
                } else if (plan.found) {
                    const rt::Ref<> quarry_ref(m);
                    const auto leap = [&](const Leg& leg) { // striking once it is near
                        // A jump key still down from the last leap is let go first: holding it starts no jump.
                        if (!leg.keys.empty() && leg.keys.front().jump && key_sent_[Key::jump]) {
                            keys({});
                            step();
                        }
                        for (std::size_t i = 0; i < leg.keys.size(); ++i) {
                            keys(leg.keys[i]);
                            const rt::Instance* q = quarry_ref.get();
                            const player* me = hero();
                            if (options_.fight && q && me && i > 2 && overlaps(grown(me->box(), 24, 12), q->box()))
                                attack_tap();
                            step();
                        }
                    };
                    const Leg& first = plan.legs.front();
                    if (first.kind == Leg::walk) {
                        const int dir = first.to_x > first.from_x ? 1 : -1;
                        for (int i = 0; i < 60 && hero() && (first.to_x - hero()->x) * dir > 0.5 && !fight(); ++i) {
                            keys({static_cast<signed char>(dir), false, false});
                            step();
                        }
                        // A short walk to the foot of a leap: the leap at once, from rest. Planned again instead,
                        // the walk would follow a quarry that walks a ledge above him, for good.
                        if (plan.legs.size() > 1 && plan.legs[1].kind == Leg::leap &&
                            std::abs(first.to_x - first.from_x) <= 12 && hero() &&
                            std::abs(hero()->x - first.to_x) <= 2) {
                            keys({});
                            for (int i = 0; i < 8 && hero() && hero()->move_speed != 0; ++i) step();
                            if (at_rest()) leap(plan.legs[1]);
                        }
                    } else {
                        leap(first);
                    }
                    keys({});
                } else {
                    // Out of his way (behind a floor, in another wing): the next one is hunted meanwhile.
                    ignored_[m->id()] = steps_ + unharmed_limit;
                }
            }
            if (steps_ == before) step();
        }
        used += steps_ - before;
    }
    // What still stands, for the report: first what is on screen (what a fight waits on), then the nearest.
    std::vector<std::pair<double, std::string>> near;
    if (const player* me = hero())
        rt::each<breakable>([&](breakable& b) {
            const bool seen = on_screen_check_other(b, 16.5, 16.5);
            near.emplace_back(
                (seen ? 0 : 1e9) + std::hypot(b.x - me->x, b.y - me->y),
                fmt::format(" {} at {:g},{:g} hp {:g}{};", b.cls().name(), b.x, b.y, b.hp, seen ? " (on screen)" : ""));
        });
    std::sort(near.begin(), near.end());
    std::string left;
    for (std::size_t i = 0; i < near.size() && i < 6; ++i) left += near[i].second;
    const Goal goal{name, {}, false};
    return fail(goal, "it did not end in time; still standing:" + left);
}

} // namespace pilot
