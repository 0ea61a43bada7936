// A restart must not shut the hero off what the room holds. In every room of the first three missions that has a
// checkpoint, each silver spot, chest, lever and door that the planner finds a way to from where the room starts
// is found again from the checkpoint once a restart has brought him there, unless the restart took it away as
// spent. The room is read twice: as it stands, its gates, plugs and moving walls where they are and only its open
// doors leading on, which shows a restart that shuts something again behind the checkpoint; and with all of them
// open, which reaches the rooms' far parts too and shows a checkpoint with no way back from it.
#include "journey.hpp"
#include "pilot/navigator.hpp"
#include "pilot/terrain_map.hpp"

#include "hub/hub_stats.hpp"
#include "missions/mission.hpp"
#include "world/checkpoints.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"
#include "world/props.hpp"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Spot {
    std::string what;
    rt::Box area;
    bool in_flight;
    const exit_door* door = nullptr; // a door of a pair within the room leads on
};

/// What the room holds that a run goes to: silver and chests touched in a jump (a chest is struck from beside
/// it), levers struck from beside them, doors stood in.
std::vector<Spot> spots()
{
    constexpr int strike = 32;
    std::vector<Spot> out;
    const auto at = [](const char* kind, const rt::Instance& i) {
        return fmt::format("{} {:.0f},{:.0f}", kind, i.x, i.y);
    };
    const auto widened = [](rt::Box b) {
        b.left -= strike, b.right += strike;
        return b;
    };
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { out.push_back({at("silver", s), s.box(), true}); });
    rt::each<bonus_chest_inactive>([&](bonus_chest_inactive& c) {
        out.push_back({at("chest", c), widened(c.box()), true});
    });
    rt::each<bonus_chest_closed>([&](bonus_chest_closed& c) {
        out.push_back({at("chest", c), widened(c.box()), true});
    });
    rt::each<lever_active>([&](lever_active& l) { out.push_back({at("lever", l), widened(l.box()), true}); });
    rt::each<exit_door>([&](exit_door& d) { out.push_back({at("door", d), d.box(), false, &d}); });
    return out;
}

class RestartReach : public journey::Journey {
protected:
    static constexpr int whole_room = 1000000; // places the planner may look at: more than the largest room holds

    /// Which of the room's spots the planner finds a way to from where the hero stands, through the room's door
    /// pairs too. Boards and rotten floors go first, read both ways: a blow or a step breaks them, which the
    /// planner cannot. With `all_open` the gates, plugs and moving walls go too and every door leads on.
    std::map<std::string, bool> reachable(bool all_open)
    {
        std::vector<rt::Instance*> gone;
        rt::each<wood_wall>([&](wood_wall& w) { gone.push_back(&w); });
        if (const rt::Class rotten = rt::Class::find("grave_platform_destructible1")) // it gives way under him
            for (rt::Instance* floor : rotten.list()) gone.push_back(floor);
        if (all_open) {
            rt::each<gate_piece>([&](gate_piece& w) { gone.push_back(&w); });
            rt::each<wall_unstable>([&](wall_unstable& w) { gone.push_back(&w); });
            rt::each<wall_moving>([&](wall_moving& w) { gone.push_back(&w); });
        }
        for (rt::Instance* w : gone) w->destroy();
        h->steps(1);
        const player* hero = the_hero();
        if (!hero) return {};
        pilot::TerrainMap map;
        map.read_world();
        const pilot::Moves moves = pilot::Moves::of(*hero);
        pilot::Navigator nav;
        nav.reset(map, moves);
        const std::vector<Spot> all = spots();
        std::map<std::string, bool> found;
        for (const Spot& s : all) found[s.what] = false;
        std::vector<pilot::Body> starts{pilot::Body::of(*hero)};
        std::set<std::pair<int, int>> entered;
        for (std::size_t i = 0; i < starts.size(); ++i)
            for (const Spot& s : all) {
                if (found[s.what] || !nav.plan(starts[i], {s.what, s.area, s.in_flight}, whole_room).found) continue;
                found[s.what] = true;
                const exit_door* d = s.door;
                if (!d || d->dest_x < 0 || !(all_open || d->active)) continue;
                if (!entered.insert({int(d->dest_x), int(d->dest_y)}).second) continue;
                pilot::Body out = starts.front(); // at rest, as he comes out of the other door
                out.x = int(d->dest_x), out.y = int(d->dest_y);
                out.real_x = d->dest_x, out.real_y = d->dest_y;
                for (int n = 0; n < 120 && !out.standing(map, moves); ++n) out.step(map, moves, {});
                starts.push_back(out);
            }
        return found;
    }

    /// The room as it starts, or as a restart at its checkpoint brings him back to it.
    void load(const std::string& name, bool restart)
    {
        if (restart) {
            game_controller* run = core::level_controller();
            ASSERT_NE(run, nullptr);
            run->restart = true; // as a death or a continued run brings him back
        }
        h->room(name);
        h->steps(30);
    }
};

TEST_F(RestartReach, EverySpotFoundFromTheRoomsStartIsFoundFromItsCheckpoint)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion1"));
    p->options().fight = false;
    int rooms = 0;
    for (int number = 1; number <= 3; ++number) {
        const missions::Mission* m = missions::mission(number);
        ASSERT_NE(m, nullptr);
        for (const missions::MissionRoom& row : m->rooms) {
            const std::string name = row.room;
            SCOPED_TRACE(name);
            g::current_mission = number;
            g::mid_start = {};
            h->room(name);
            if (!rt::exists<checkpoint_inactive1>()) continue;
            ++rooms;
            for (const bool all_open : {false, true}) {
                ASSERT_NO_FATAL_FAILURE(load(name, false));
                const std::map<std::string, bool> from_start = reachable(all_open);
                ASSERT_NO_FATAL_FAILURE(load(name, true));
                const std::map<std::string, bool> from_checkpoint = reachable(all_open);
                std::string lost, unplanned;
                int found = 0;
                for (const auto& [what, ok] : from_start) {
                    if (!ok) {
                        unplanned += " " + what;
                        continue;
                    }
                    ++found;
                    // One the restart took away was spent on the way: the lever a restart finds pulled.
                    const auto it = from_checkpoint.find(what);
                    if (it != from_checkpoint.end() && !it->second) lost += " " + what;
                }
                const std::string record =
                    fmt::format("{}: {} of {} found from the start; not:{}", all_open ? "all open" : "as it stands",
                                found, from_start.size(), unplanned.empty() ? " none" : unplanned);
                RecordProperty(name + (all_open ? "_open" : ""), record);
                fmt::print("{} {}\n", name, record);
                EXPECT_EQ(lost, "") << "a restart at the checkpoint shuts him off these, "
                                    << (all_open ? "with all open" : "as the room stands");
            }
        }
    }
    EXPECT_GE(rooms, 20);
}

} // namespace
