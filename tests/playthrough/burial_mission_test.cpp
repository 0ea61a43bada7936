// The Burial Grounds played through by the pilot by each hero from a save with them open, the warlock still to be
// won unless he is the one played: from the mission map and the start card into the cemetery, room after room in
// the mission's order, freeing the warlock on the way, to the bone dragon's fall, the victory's pages and home,
// with the fourth mission open in the saved file.
#include "burial.hpp"
#include "mission.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int burial = 3; // the mission's number

class Burial : public burial_grounds::Run {
protected:
    /// The rooms a run meets in the mission's order up to room `last` (the victory, for the whole mission), and
    /// that room: the warlock's prison lies on the way only while he is still to be won.
    static std::vector<std::string> way_to(int hero_index, const std::string& last)
    {
        std::vector<std::string> order = mission::burial_rooms;
        if (hero_index == hub::warlock) std::erase(order, std::string("room_warlock_unlock"));
        order.erase(std::find(order.begin(), order.end(), last), order.end());
        order.push_back(last);
        return order;
    }
    /// The mission walked in its order by the routes until arriving in room `last`; the warlock is won on the way.
    /// Each room's luck is drawn afresh as the run first comes into it, so that what changes in one room (a
    /// layout, a route) leaves the fights of the rooms after it as they were.
    void walk(int hero_index, const std::string& last)
    {
        ASSERT_NO_FATAL_FAILURE(start(hero_index));
        std::vector<std::string> visited;
        mission::Interlude fresh;
        fresh.act = [this](pilot::Pilot&, const std::string& here) {
            fresh_luck(here);
            return true;
        };
        ASSERT_TRUE(mission::play(*p, mission::burial(false), last, &visited, fresh)) << p->failure();
        EXPECT_EQ(visited, way_to(hero_index, last));
        EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::warlock)], 1) << "the warlock was won on the way";
        RecordProperty("steps", p->steps_taken());
        RecordProperty("refills", p->refills());
    }
    /// The whole mission to the bone dragon's fall, through the victory's pages home, and what the saved file
    /// says of it.
    void whole_run(int hero_index)
    {
        ASSERT_NO_FATAL_FAILURE(walk(hero_index, "room_victory"));
        p->step(120); // the victory screen fades in
        ASSERT_NO_FATAL_FAILURE(home());
        EXPECT_EQ(missions::stat(burial, missions::cleared), 1);
        EXPECT_GE(g::mission_access[burial + 1], 1) << "the fourth mission is open in the saved file";
        EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::warlock)], 1) << "the warlock stays won";
        expect_start_points_unlocked(burial);
    }
};

// One test a hero, so that the runs spread over the test runners.
TEST_F(Burial, TheHunterFinishesTheMissionAndOpensTheNext) { whole_run(hub::hunter); }
TEST_F(Burial, TheCowgirlFinishesTheMissionAndOpensTheNext) { whole_run(hub::cowgirl); }
TEST_F(Burial, TheReptileFinishesTheMissionAndOpensTheNext) { whole_run(hub::reptile); }
TEST_F(Burial, TheWerewolfFinishesTheMissionAndOpensTheNext) { whole_run(hub::werewolf); }
TEST_F(Burial, TheSorceressFinishesTheMissionAndOpensTheNext) { whole_run(hub::sorceress); }
TEST_F(Burial, TheWarlockFinishesTheMissionAndOpensTheNext) { whole_run(hub::warlock); }

} // namespace
