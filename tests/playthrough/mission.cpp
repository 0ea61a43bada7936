/*
 * Carries a run from room to room: the pilot's current room picks a route from a map, its goals
 * are reached in turn, and the change of room starts the next round. The room lists come from the
 * mission tables, and a route map holds only rooms that have goals. An interlude can break into a
 * room's route once and send it back to its first goal.
 */
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "missions/mission.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace mission {

Routes ways_through(std::initializer_list<std::pair<const char*, route::Route>> rows)
{
    Routes out;
    for (const auto& [room, r] : rows)
        if (!r.empty()) out[room] = r;
    return out;
}

// An unknown mission number gives an empty list, not a failure.
std::vector<std::string> walked_rooms(int number)
{
    std::vector<std::string> out;
    if (const missions::Mission* m = missions::mission(number))
        for (const missions::MissionRoom& r : m->rooms)
            if (!r.aside) out.emplace_back(r.room);
    return out;
}

std::vector<std::string> burial_rooms()
{
    std::vector<std::string> out = walked_rooms(3);
    // Inserted just before the sepulcher; if that room were not in the list, find would give the
    // end and the prison would come last.
    out.insert(std::find(out.begin(), out.end(), "room_graveyard3"), "room_warlock_unlock");
    return out;
}

std::vector<std::string> missing_rooms()
{
    std::vector<std::string> out;
    for (const std::string& r : walked_rooms(1))
        if (!rt::Room::find(r)) out.push_back(r);
    return out;
}

Interlude quick_load_in_fights(std::function<bool(pilot::Pilot&, const std::string&)> ready,
                               std::function<route::Goal(const std::string&)> into, std::function<std::string()> state,
                               std::vector<std::string>& loads)
{
    Interlude load;
    load.ready = std::move(ready);
    // `loads` is held by reference, so the caller's vector must outlive the returned interlude.
    load.act = [into = std::move(into), state = std::move(state), &loads](pilot::Pilot& pilot,
                                                                          const std::string& here) {
        // Taken before `into` changes the fight, as this is what the state after the load is
        // compared with.
        const std::string start = state();
        if (!into(here).reach(pilot)) return false;
        if (!flow::quick_load(pilot)) return false;
        pilot.shot("quick_load_" + here);
        loads.push_back(here);
        EXPECT_EQ(pilot.room(), here);
        EXPECT_EQ(state(), start) << "in " << here;
        return pilot.room() == here;
    };
    return load;
}

bool play(pilot::Pilot& p, const Routes& routes, const std::string& last, std::vector<std::string>* visited,
          const Interlude& interlude)
{
    // The last room needs a visit of its own, so at most 31 rooms can be played before it.
    constexpr int visits = 32; // rooms entered, the side arena and restarts included
    std::set<std::string> met;
    for (int visit = 0; visit < visits; ++visit) {
        const std::string here = p.room();
        if (visited) visited->push_back(here);
        if (here == last) return true;
        const auto it = routes.find(here);
        if (it == routes.end()) {
            p.note_failure(fmt::format("in {}: no route for this room", here));
            return false;
        }
        // Owed on the first visit to a room only: if `ready` never agrees then, a later visit does
        // not ask again.
        bool owed = interlude.act && met.insert(here).second;
        p.shot(fmt::format("{:02}_{}_arrival", visit, here));
        const route::Route& way = it->second;
        bool left = false;
        for (std::size_t goal = 0; goal < way.size();) {
            if (owed && (!interlude.ready || interlude.ready(p, here))) {
                owed = false;
                if (!interlude.act(p, here)) return false;
                if ((left = p.room() != here)) break; // the restart went back to an earlier room
                goal = 0;                             // the room as it was on arrival
            }
            if (!way[goal++].reach(p)) return false;
        }
        if (left) continue;
        // The last goal may end before the room changes, so up to 1800 steps are allowed for it.
        for (int i = 0; i < 1800 && p.room() == here; ++i) p.step();
        if (p.room() == here) {
            p.note_failure(fmt::format("in {}: the route ended but the room does not change", here));
            p.shot(fmt::format("{:02}_{}_route_end", visit, here));
            return false;
        }
        p.step(30);
    }
    p.note_failure(fmt::format("in {}: too many rooms without reaching {}", p.room(), last));
    return false;
}

} // namespace mission
