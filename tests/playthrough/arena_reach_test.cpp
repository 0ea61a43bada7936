// An arena that waits for its view to empty must not wait on a monster no hero can get at. In every room of the
// first three missions, the hero is brought to each level event's box as a player comes to it (through the way
// in and the camera zones on his way there, and having done what it waits for before his touch counts: a chest
// taken, a lever struck, a torch lit, the event before it run) and left there until its opening has closed the
// view, and again once its first markers have shown. Each time, everything it counts (what can be struck in the
// view, in the camera's bounds or in a stretch of its own, and the kinds it waits on wherever in the room they
// are) must be something the planner finds a way to strike from the arena's floor: within a blow's reach of its
// box, on foot or in a jump. Markers are left to the monsters they become, as many show in a wall or in the air
// that their monster leaves. One on a ledge of another part of the room, behind a wall or above the arena's
// ceiling would hold the arena for good. An event that ends while he only stands there waits on nothing.
#include "journey.hpp"
#include "pilot/navigator.hpp"
#include "pilot/terrain_map.hpp"

#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/graveyard/levels/grave1_chest_trap.hpp"
#include "content/graveyard/levels/grave1_totem_guard.hpp"
#include "content/graveyard/levels/grave2_stair_fiend.hpp"
#include "content/graveyard/levels/grave2_stair_ram.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "content/graveyard/levels/grave4_torch_arena.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "content/mansion/levels/mansion1_bait_ambush.hpp"
#include "content/mansion/levels/mansion1_second_nest.hpp"
#include "content/toxic/levels/toxic2_arenas.hpp"
#include "content/toxic/levels/toxic3_intake_arena.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/chests.hpp"
#include "world/exit_auto.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"
#include "world/moving_pieces.hpp"
#include "world/player_elevator.hpp"
#include "world/props.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

/// The first of class T in the room, if any.
template <class T> T* any() { return rt::first<T>(); }

/// For an event that waits for something before his touch counts, what a player does to begin it: where he
/// stands in its box, or what he sets going that reaches it (the piece whose touch starts it, or the call that
/// piece makes).
using Start = std::function<void(level_event&, player&, drive::Harness&)>;
const std::map<std::string, Start, std::less<>> starts = {
    // The chest on its floor taken, and then the first ambush over.
    {"mansion1_bait_ambush",
     [](level_event& e, player&, drive::Harness&) { static_cast<mansion1_bait_ambush&>(e).bait_gone = true; }},
    {"mansion1_second_nest",
     [](level_event& e, player&, drive::Harness&) { static_cast<mansion1_second_nest&>(e).armed = true; }},
    // Met coming from the left, once he is past its right edge.
    {"toxic1_slime_arena",
     [](level_event& e, player& hero, drive::Harness&) { hero.x = hero.real_x = e.box().right + 1; }},
    // The rising acid reaches its floor.
    {"toxic2_flooded_arena",
     [](level_event& e, player&, drive::Harness&) {
         if (auto* acid = any<toxic_acid>()) static_cast<toxic2_flooded_arena&>(e).touch_acid(*acid);
     }},
    // The host wakes.
    {"toxic3_intake_arena",
     [](level_event& e, player&, drive::Harness&) { static_cast<toxic3_intake_arena&>(e).start_arena(); }},
    // The chest opened in its box.
    {"grave1_chest_trap",
     [](level_event& e, player&, drive::Harness&) {
         if (auto* chest = any<bonus_chest_open>())
             static_cast<grave1_chest_trap&>(e).touch_chest(*chest);
         else
             e.then(grave1_chest_trap::shut, 5);
     }},
    // The totem struck.
    {"grave1_totem_guard",
     [](level_event& e, player&, drive::Harness&) {
         auto& guard = static_cast<grave1_totem_guard&>(e);
         if (auto* totem = any<buff_totem>())
             guard.touch_totem(*totem);
         else if (auto* dormant = any<buff_totem_inactive>())
             guard.touch_dormant_totem(*dormant);
     }},
    // The stair's fiend dropping in, as he passes its trigger on the way.
    {"grave2_stair_ram",
     [](level_event& e, player& hero, drive::Harness&) {
         hero.x = hero.real_x = e.box().left - 4; // at the stair's foot, the view's east bound just ahead
         if (auto* fiend = any<grave2_stair_fiend>()) fiend->on_trigger(hero);
     }},
    // On the shelf or the step its box stands over, his head above its top. The hall's nest he drops into
    // from the ossuary over it, once that fight has slid the slab of its floor aside.
    {"grave3_spider_nest",
     [](level_event& e, player& hero, drive::Harness&) {
         const rt::Box b = e.box();
         if (auto* slab = rt::collision_rectangle<wall_moving>(b.left, b.top - 24, b.right, b.top))
             slab->x -= 64; // where the ossuary's ending slides it
         hero.y = hero.real_y = b.top - 4;
     }},
    // Going in from the right, once he is past the cell's mouth.
    {"grave3_mutant_cell", [](level_event& e, player& hero, drive::Harness&) { hero.x = hero.real_x = e.x - 1; }},
    // The chapel's lever struck, which lifts its wall and opens the view west; he goes in from the east.
    {"grave2_phantom_room",
     [](level_event& e, player& hero, drive::Harness&) {
         if (auto* lever = any<grave2_lever2>()) lever->destroy();
         hero.x = hero.real_x = e.x - 1;
     }},
    // Its lever struck.
    {"grave35_vault", [](level_event& e, player&, drive::Harness&) { static_cast<grave35_vault&>(e).start_arena(); }},
    // Its ghost torch lit: he stands at it and presses Up.
    {"grave4_torch_arena",
     [](level_event& e, player& hero, drive::Harness& h) {
         auto* torch = e.found<ghost_torch>();
         if (!torch) return;
         hero.x = hero.real_x = torch->flame_x();
         h.press("up");
         h.steps(30);
     }},
};

/// Kinds an arena waits on wherever in the room they stand, in place of what its view shows or as well.
struct Kinds {
    std::vector<rt::Class> kinds;
    bool and_view = false;
};
const std::map<std::string, Kinds, std::less<>> anywhere = {
    {"mansion2_specimen_room", {{rt::Class::of<mutant>()}}},
    {"mansion3_landing_fiends", {{rt::Class::of<fiend>()}}},
    {"mansion4_cacodemon_arena", {{rt::Class::of<cacodemon>()}}},
    // The ram comes once no fiend is left, and the way on opens once no ram is.
    {"grave2_stair_ram", {{rt::Class::of<fiend>(), rt::Class::of<ram>()}}},
    {"grave2_knight_duel", {{rt::Class::of<death_knight>()}}},
    // The zombies on the tiers over the pit that the view shows do not hold it.
    {"grave5_knights_pit", {{rt::Class::of<death_knight>()}}},
    // Its stream of ghosts waits on every ghost, which comes back above him wherever he is.
    {"grave3_ossuary", {{rt::Class::of<ghost>()}, true}},
    {"grave35_boneguards", {{rt::Class::of<boneguard_h>()}}},
    // The last vampire comes once one is left; the rest of its waits are on the view.
    {"grave35_vault", {{rt::Class::of<vampire>()}, true}},
};

class ArenaReach : public journey::Journey {
protected:
    static constexpr int whole_room = 1000000; // places the planner may look at: more than the largest room holds
    static constexpr int reach = 32;           // how far past his box a blow lands
    static constexpr int settle = 150;         // steps for the opening to shut the arena and the view to glide in
    static constexpr int later = 240;          // and for the markers of its first waves to show as monsters

    /// What came of bringing him to an event.
    struct Reading {
        enum Kind { passed_by, ended, read } kind = passed_by;
        std::string why;  // why it was passed by
        std::string lost; // what it counts that no blow from its floor reaches
    };

    /// What the view counts and where it stands.
    struct Counted {
        std::string what;
        rt::Box area;
    };

    /// Arenas that count what stands within the camera's bounds, not only the view.
    static bool counts_bounds(const level_event& e)
    {
        static const std::set<std::string, std::less<>> bounds = {"grave4_rising_coffins", "grave4_cult_hall",
                                                                  "grave5_great_arena", "toxic4_tower_arena",
                                                                  "grave1_chest_trap"};
        return bounds.contains(e.cls().name());
    }

    /// A stretch an arena counts besides its view: a spider nest waits on what is in the 160 px under its top.
    static std::optional<rt::Box> own_area(const level_event& e)
    {
        if (e.cls().name() != "grave3_spider_nest") return {};
        const int l = int(rt::view().x), t = e.box().top;
        return rt::Box{l, t, l + 384, t + 160};
    }

    /// The kinds the arena waits on wherever they stand, if it waits on any.
    static const Kinds* kinds_anywhere(const level_event& e)
    {
        const auto k = anywhere.find(e.cls().name());
        return k == anywhere.end() ? nullptr : &k->second;
    }

    /// The monsters in the view (by their origin, as the arenas count them), or in the camera's bounds too.
    static std::vector<Counted> counted(const level_event& arena)
    {
        const bool in_bounds = counts_bounds(arena);
        const Kinds* anywhere = kinds_anywhere(arena);
        const std::optional<rt::Box> area = own_area(arena);
        const rt::View& v = rt::view();
        std::vector<Counted> out;
        const auto add = [&](rt::Instance& i) {
            const bool seen = i.x >= v.x - 16 && i.x <= v.right() + 16 && i.y >= v.y - 16 && i.y <= v.bottom() + 16;
            const bool bound =
                (in_bounds && i.x >= g::view_l && i.x <= g::view_r && i.y >= g::view_top && i.y <= g::view_bot) ||
                (area && i.x >= area->left && i.x <= area->right && i.y >= area->top && i.y <= area->bottom);
            const bool kind = anywhere && std::ranges::any_of(anywhere->kinds, [&](rt::Class c) { return i.is(c); });
            if (!kind && ((anywhere && !anywhere->and_view) || (!seen && !bound))) return;
            out.push_back({fmt::format("{} {:.0f},{:.0f}", i.cls().name(), i.x, i.y), i.box()});
        };
        rt::each<breakable>(add);
        return out;
    }

    /// The view bounds he would have in the part of the room that holds `b`: those of the narrowest way in (a
    /// door, a lift or a walk-in exit) within the room whose arrival bounds hold it, as though he had come
    /// through it. A box no way in leads to keeps the bounds of the room's start.
    static void arrive_at(const rt::Box& b)
    {
        const double w = rt::world().room_width(), hgt = rt::world().room_height();
        const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
        const Passage* best = nullptr;
        double narrowest = w * hgt + 1;
        const auto consider = [&](const Passage& d, bool within) {
            if (!within) return;
            const double l = d.camera_view_l, t = d.camera_view_top;
            const double r = d.camera_view_r < 0 ? w : d.camera_view_r;
            const double bot = d.camera_view_bot < 0 ? hgt : d.camera_view_bot;
            if (cx < l || cx > r || cy < t || cy > bot || (r - l) * (bot - t) >= narrowest) return;
            narrowest = (r - l) * (bot - t), best = &d;
        };
        rt::each<exit_door>([&](exit_door& d) { consider(d, !d.leaves_room()); });
        rt::each<exit_auto>([&](exit_auto& d) { consider(d, !d.leaves_room()); });
        rt::each<player_elevator>([&](player_elevator& e) { consider(e, e.partner() != nullptr); });
        if (best) best->apply_bounds();
    }

    /// Where no way in gives the bounds of his part of the room, the camera zones a walk there crosses do: each
    /// writes the side he stands on, the farthest first so that the nearest has the last word.
    static void cross_zones(player& hero)
    {
        const auto holds_him = [&] {
            return hero.x >= g::view_l && hero.x <= g::view_r && hero.y >= g::view_top && hero.y <= g::view_bot;
        };
        if (holds_him()) return;
        std::vector<std::pair<double, camera_change*>> zones;
        rt::each<camera_change>([&](camera_change& z) {
            const rt::Box b = z.box();
            const double dx = std::max({b.left - hero.x, 0.0, hero.x - b.right});
            const double dy = std::max({b.top - hero.y, 0.0, hero.y - b.bottom});
            zones.emplace_back(dx * dx + dy * dy, &z);
        });
        std::sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [distance, zone] : zones)
            for (const rt::ClassInfo::Collision& c : zone->cls().info()->collisions)
                if (hero.is(rt::Class(c.with))) c.touch(*zone, hero); // as his touch would, its own hook included
    }

    /// The arena at (`ex`, `ey`) read: what it counts that the planner finds no blow at from its floor.
    Reading out_of_reach(const std::string& room, double ex, double ey, int& looked)
    {
        h->room(room);
        h->steps(30); // the room places him at its start first
        level_event* e = nullptr;
        rt::each<level_event>([&](level_event& l) {
            if (!e && l.x == ex && l.y == ey) e = &l;
        });
        player* hero = the_hero();
        if (!e || !hero) return {.why = "no event or no hero"};
        const rt::Box b = e->box();
        hero->x += (b.left + b.right) / 2 - (hero->box().left + hero->box().right) / 2;
        hero->y += e->floor() - hero->box().bottom;
        hero->real_x = hero->x, hero->real_y = hero->y;
        hero->hp = hero->hp_check = hero->hp_max = 1000; // he stands through the waves without a blow of his own
        arrive_at(b);
        cross_zones(*hero);
        if (const auto start = starts.find(e->cls().name()); start != starts.end()) start->second(*e, *hero, *h);
        if (auto* camera = rt::first<level_camera>()) camera->instant_camera = true; // the view goes with him
        const rt::Ref<level_event> arena(e);
        Reading r;
        for (const int wait : {settle, later}) {
            h->steps(wait);
            hero = the_hero();
            // One that ended has nothing to wait on; one that waits for something first has not begun.
            if (!hero) {
                r.why = "he is gone";
                break;
            }
            if (!arena.get()) {
                if (r.kind == Reading::passed_by) r.kind = Reading::ended;
                break;
            }
            const bool running = std::ranges::any_of(arena->timers, [](const rt::Timer& t) { return t.running(); });
            if (!arena->active && !running) {
                r.why = "not begun";
                break;
            }
            const rt::View& v = rt::view();
            if (hero->x < v.x || hero->x > v.right() || hero->y < v.y || hero->y > v.bottom()) {
                r.why = fmt::format("he is out of the view, at {:.0f},{:.0f}", hero->x, hero->y);
                break;
            }
            std::vector<Counted> all = counted(*arena);
            looked += int(all.size());
            r.kind = Reading::read;
            rt::each<wood_wall>([](wood_wall& w) { w.destroy(); }); // a blow breaks them, which the planner cannot
            h->steps(1);
            pilot::TerrainMap map;
            map.read_world();
            const pilot::Moves moves = pilot::Moves::of(*hero);
            pilot::Navigator nav;
            nav.reset(map, moves);
            pilot::Body from = pilot::Body::of(*hero);
            for (int n = 0; n < 120 && !from.standing(map, moves); ++n) from.step(map, moves, {});
            if (!from.standing(map, moves)) {
                r.why = "set down where the planner cannot start from";
                break;
            }
            for (Counted& c : all) {
                c.area.left -= reach, c.area.right += reach, c.area.top -= reach, c.area.bottom += reach;
                if (!nav.plan(from, {c.what, c.area, true}, whole_room).found &&
                    r.lost.find(c.what) == std::string::npos)
                    r.lost += " " + c.what;
            }
        }
        return r;
    }
};

/// Events the reading above takes wrongly, and why.
const std::map<std::string, std::string, std::less<>> not_read = {
    // A turn of the looping stairwell: it moves him a flight as he climbs past it, and starts nothing.
    {"mansion2_event_up", "a turn of the stairwell"},
    // The boss fight of the Death Grips: it waits on its hands wherever they are, and they lie buried under the
    // pit's floor until the fight raises them to strike; the pilot's run of the fight plays it out.
    {"graveh_event1", "the hands under the floor"},
    // Its floor is split by the west shaft, 208 px wide, between the west ledge his way in ends on and the east
    // one its ram appears on, and the planner finds no jump over it. It cannot hold him: a ram that charges falls
    // into the shaft, and a hero with no shot who drops into it himself leaves the ram out of the view, which ends
    // the fight and opens the cell (played by keys with the werewolf).
    {"grave3_ram_cell", "the ram across the shaft"},
};

TEST_F(ArenaReach, EveryMonsterAnArenaWaitsOnCanBeStruckFromItsFloor)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion1"));
    p->options().fight = false;
    int arenas = 0, looked = 0;
    std::map<Reading::Kind, int> kinds;
    std::string found, passed;
    for (int number = 1; number <= 3; ++number) {
        const missions::Mission* m = missions::mission(number);
        ASSERT_NE(m, nullptr);
        for (const missions::MissionRoom& row : m->rooms) {
            const std::string name = row.room;
            SCOPED_TRACE(name);
            g::current_mission = number;
            g::mid_start = {};
            h->room(name);
            struct Event {
                std::string what;
                double x, y;
            };
            std::vector<Event> events;
            rt::each<level_event>([&](level_event& e) {
                events.push_back({fmt::format("{} {:.0f},{:.0f}", e.cls().name(), e.x, e.y), e.x, e.y});
            });
            for (const Event& e : events) {
                const Reading r = out_of_reach(name, e.x, e.y, looked);
                ++arenas;
                const std::string kind = e.what.substr(0, e.what.find(' '));
                if (const auto excused = not_read.find(kind); excused != not_read.end()) {
                    fmt::print("{} {}: not read ({}):{}\n", name, e.what, excused->second, r.lost);
                    continue;
                }
                ++kinds[r.kind];
                const std::string said = r.kind == Reading::ended       ? " ends as he stands, with nothing to wait on"
                                         : r.kind == Reading::passed_by ? " passed by: " + r.why
                                         : r.lost.empty()               ? " all in reach"
                                                                        : r.lost;
                fmt::print("{} {}:{}\n", name, e.what, said);
                if (!r.lost.empty()) found += fmt::format("\n{} {}:{}", name, e.what, r.lost);
                if (r.kind == Reading::passed_by) passed += fmt::format("\n{} {}:{}", name, e.what, said);
            }
        }
    }
    fmt::print("{} events: {} read, {} end with nothing to wait on, {} not read; {} monsters counted\n", arenas,
               kinds[Reading::read], kinds[Reading::ended], not_read.size(), looked);
    EXPECT_EQ(found, "") << "these arenas count monsters no blow from their floor can reach";
    EXPECT_EQ(passed, "") << "these events are neither read nor said why they cannot be";
    EXPECT_GE(kinds[Reading::read], 60); // of 80 events, 60 are read today
}

} // namespace
