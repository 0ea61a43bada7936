#include "flow.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/hold.hpp"
#include "runtime/world.hpp"
#include "text/question_windows.hpp"
#include "ui/pause.hpp"
#include "world/deadly_hazards.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace flow {
namespace {

struct pause* menu() { return rt::first<struct pause>(); }

bool on_show(const rt::Instance& i)
{
    const rt::View& v = rt::view();
    const rt::Box b = i.box();
    return b.right > v.x - 16 && b.left < v.x + 400 && b.bottom > v.y - 16 && b.top < v.y + 232;
}

/// The living monster on show nearest to (x, y), or none.
const monster* nearest_on_show(double x, double y)
{
    const monster* best = nullptr;
    double best_d = 0;
    rt::each<monster>([&](monster& m) {
        if (m.hp <= 0 || !m.visible || !on_show(m)) return;
        const double d = std::abs(m.x - x) + std::abs(m.y - y);
        if (!best || d < best_d) best = &m, best_d = d;
    });
    return best;
}
} // namespace

bool pause_choose(pilot::Pilot& p, const std::string& button)
{
    p.let_go();
    if (!menu()) {
        p.tap("escape", 3);
        if (!menu()) {
            p.note_failure(fmt::format("in {}: the pause menu does not open", p.room()));
            return false;
        }
    }
    p.step(20); // the menu takes no input at first
    for (int i = 0; i < 12 && menu() && menu()->selected_class() != button; ++i) p.tap("down", 6);
    if (!menu() || menu()->selected_class() != button) {
        p.note_failure(fmt::format("in {}: no button {} in the pause menu", p.room(), button));
        return false;
    }
    p.tap("enter", 1);
    return true;
}

bool danger_in_sight()
{
    bool seen = false;
    // What the pilot would fight: alive, shown, and not drawn behind the room's things unless a small crawler.
    rt::each<monster>(
        [&](monster& m) { seen = seen || (m.hp > 0 && m.visible && (!m.in_background || m.small) && on_show(m)); });
    rt::each<deadly_hazard>([&](deadly_hazard& d) { seen = seen || on_show(d); });
    return seen;
}

bool die(pilot::Pilot& p, const rt::Instance* into)
{
    p.options().refill_health = false;
    p.options().fight = false;
    auto dead = [] { return menu() != nullptr; };
    bool gone = false;
    const rt::Instance* pit = into;
    if (!pit) pit = rt::first<deadly_hazard>();
    if (pit) {
        // To its brink (no way the navigator plans goes into it), then on over the edge.
        const rt::Box b = pit->box();
        const double middle = (b.left + b.right) / 2.0;
        if (p.stand("the brink of a deadly floor", {b.left - 24, b.top - 96, b.right + 24, b.bottom})) {
            // A floor that only hurts takes a while, and may throw him back onto its edge between bites.
            for (int i = 0; i < (into ? 3600 : 600) && !dead(); ++i) {
                const player* hero = the_hero();
                p.hold_keys({static_cast<signed char>(hero && hero->x > middle ? -1 : 1), false, false});
                p.step();
            }
            p.let_go();
        }
        gone = dead();
    } else if (!(gone = p.wait_until("a death among the monsters", dead, 7200))) {
        // Nothing comes for him where he stands: he walks into the nearest monster on show and stays under it,
        // and then out into the middle of the view, where a boss that keeps clear of its arena's corners strikes.
        p.note_failure("");
        for (int i = 0; i < 7200 && !dead(); ++i) {
            const player* hero = the_hero();
            const monster* foe = hero && i < 3600 ? nearest_on_show(hero->x, hero->y) : nullptr;
            const double to = foe ? foe->x : rt::view().x + 192;
            const double gap = hero ? to - hero->x : 0;
            p.hold_keys({static_cast<signed char>(gap > 8 ? 1 : gap < -8 ? -1 : 0), false, false});
            p.step();
        }
        p.let_go();
        gone = dead();
        if (!gone) p.note_failure(fmt::format("in {}: nothing in the room would kill him", p.room()));
    }
    p.options().refill_health = true;
    p.options().fight = true;
    return gone;
}

bool restart(pilot::Pilot& p)
{
    if (!pause_choose(p, "button_pause_cp_restart")) return false;
    for (int i = 0; i < 600 && (menu() || !the_hero() || player::paused()); ++i) p.step();
    p.step(30);
    return the_hero() != nullptr && !menu();
}

namespace {
/// A death in `here`, told to `scenes`, and then `back` from the death menu; a picture of each.
bool die_and(pilot::Pilot& p, const std::string& here, SceneLog* scenes, const rt::Instance* into,
             bool (*back)(pilot::Pilot&))
{
    if (!die(p, into)) return false;
    if (scenes) scenes->death();
    p.step(30); // the death menu fades in
    p.shot("death_" + here);
    if (!back(p)) return false;
    p.shot("restart_" + here);
    return true;
}
} // namespace

bool die_and_restart(pilot::Pilot& p, const std::string& here, SceneLog* scenes, const rt::Instance* into)
{
    return die_and(p, here, scenes, into, restart);
}

bool die_and_quick_load(pilot::Pilot& p, const std::string& here, SceneLog* scenes)
{
    return die_and(p, here, scenes, nullptr, quick_load);
}

bool quick_load(pilot::Pilot& p)
{
    if (!pause_choose(p, "button_pause_q_restart")) return false;
    for (int i = 0; i < 600 && (menu() || !the_hero() || player::paused()); ++i) p.step();
    p.step(10);
    return the_hero() != nullptr && !menu();
}

bool answer(pilot::Pilot& p, bool yes)
{
    text_question* q = nullptr;
    for (int i = 0; i < 300 && !(q = rt::first<text_question>(), q && q->active); ++i) p.step();
    if (!q || !q->active) {
        p.note_failure(fmt::format("in {}: no question to answer", p.room()));
        return false;
    }
    // The cursor starts on No unless the window puts Yes first.
    if (yes != q->yes_first()) p.tap(q->yes_first() ? "down" : "up", 2);
    p.tap("enter", 2);
    return true;
}

bool retreat(pilot::Pilot& p)
{
    const rt::Class zone_class = rt::Class::find("event_retreat");
    // The nearest: a room with a start point has one there as well as by its way in.
    rt::Instance* zone = zone_class && p.hero() ? rt::world().nearest(zone_class, p.hero()->x, p.hero()->y) : nullptr;
    if (!zone) {
        p.note_failure(fmt::format("in {}: no retreat zone", p.room()));
        return false;
    }
    if (!p.stand("the retreat zone", zone->box())) return false;
    p.step(30);
    p.tap("enter", 2);
    if (!answer(p, true)) return false;
    for (int i = 0; i < 300 && p.room() != "room_retreat"; ++i) p.step();
    return p.room() == "room_retreat";
}

bool quit_and_continue(pilot::Pilot& p)
{
    const std::string left_in = p.room();
    if (!pause_choose(p, "button_pause_quit")) return false;
    p.step(20);
    for (int i = 0; i < 4; ++i) {
        auto* quit = rt::first<pause_quit>();
        if (!quit || quit->button_active == 1) break; // the main menu
        p.tap("up", 6);
    }
    auto* quit = rt::first<pause_quit>();
    if (!quit || quit->button_active != 1) {
        p.note_failure(fmt::format("in {}: the quit menu offers no way to the main menu", p.room()));
        return false;
    }
    p.tap("enter", 1);
    for (int i = 0; i < 600 && p.room() != "room_main_menu"; ++i) p.step();
    if (p.room() != "room_main_menu") {
        p.note_failure(fmt::format("in {}: quitting does not reach the main menu", p.room()));
        return false;
    }
    p.step(80);
    p.tap("enter", 40); // Start Game
    p.tap("enter", 30); // slot 1, with its run
    if (!answer(p, true)) return false;
    for (int i = 0; i < 600 && (p.room() != left_in || !the_hero()); ++i) p.step();
    p.step(60);
    return p.room() == left_in && the_hero() != nullptr;
}

SceneLog::SceneLog(pilot::Pilot& p) : pilot_(p)
{
    pilot_.options().watch = [this] { look(); };
}

SceneLog::~SceneLog() { pilot_.options().watch = {}; }

void SceneLog::look()
{
    const std::string room = rt::world().room().name();
    const player* hero = pilot_.hero();
    const rt::View& view = rt::view();
    const bool hurtable = hero && hero->hp > 0 && !core::hero_held_still();
    const rt::Box b = hero ? hero->box() : rt::Box{};
    const bool in_view = b.right > view.x && b.left < view.right() && b.bottom > view.y && b.top < view.bottom();
    // The hero's own poses and his walks through doors are his, not the room's scenes.
    static const rt::Class poses = rt::Class::find("hero_pose_object"), doors = rt::Class::find("player_switch");
    // Out of sight for half a second on end: longer than a fall or a drop ahead of the view takes.
    constexpr int patience = 30;
    bool lost = false;
    rt::each<player_pause_marker>([&](player_pause_marker& m) {
        rt::Instance* holder = m.holder.get();
        if (!holder || holder->is(poses) || holder->is(doors)) return;
        const bool away = hurtable && !in_view && !m.still;
        lost = lost || away;
        if (away && unseen_ >= patience && lost_scenes_.insert(room + holder->cls().name()).second)
            lost_sight_.push_back(fmt::format(
                "{}: {} (the hero at {}-{} x {}-{}; the view {:.0f}-{:.0f} x {:.0f}-{:.0f})", room,
                holder->cls().name(), b.left, b.right, b.top, b.bottom, view.x, view.right(), view.y, view.bottom()));
        if (!known_.insert(m.id()).second) return;
        (dead_ ? after_ : before_).push_back({room, holder->cls().name(), rt::Ref<>(holder)});
    });
    unseen_ = lost ? unseen_ + 1 : 0;
}

void SceneLog::death()
{
    dead_ = true;
    for (const Scene& s : before_)
        if (s.holder.get()) dying_in_.insert(s.what);
}

std::vector<std::string> SceneLog::replayed(const std::string& room) const
{
    std::vector<std::string> again;
    for (const Scene& s : after_)
        if (s.room == room && !dying_in_.contains(s.what) &&
            std::any_of(before_.begin(), before_.end(),
                        [&](const Scene& b) { return b.room == room && b.what == s.what; }))
            again.push_back(s.what);
    return again;
}

} // namespace flow
