// The Burial Grounds played through by the pilot by each hero from a save with them open, the warlock still to be
// won unless he is the one played: from the mission map and the start card into the cemetery, room after room in
// the mission's order, freeing the warlock on the way, to the bone dragon's fall, the victory's pages and home,
// with the fourth mission open in the saved file; and a run that takes every silver spot, chest and find.
#include "burial.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_results.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/world.hpp"
#include "text/language_files.hpp"

#include <fmt/format.h>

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
        std::vector<std::string> order = mission::burial_rooms();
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
        const mission::Interlude fresh = fresh_luck_on_arrival();
        flow::SceneLog scenes(*p);
        ASSERT_TRUE(mission::play(*p, mission::burial(false), last, &visited, fresh)) << p->failure();
        for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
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
#ifndef MK_PLAYTHROUGH_SMALL
    /// Every room's loot taken on the way to the bone dragon, the elite's chapel on the way by the candles the hero
    /// carries in; the victory's pages are photographed in a few of the game's languages as they come.
    void take_everything(int hero)
    {
        ASSERT_NO_FATAL_FAILURE(start(hero, 0, true));
        std::vector<std::string> visited;
        std::string rooms;
        ASSERT_TRUE(play_for_everything(mission::burial(true), rooms, &visited, true)) << p->failure() << ";" << rooms;
        EXPECT_NE(std::find(visited.begin(), visited.end(), "room_baphometh_elite"), visited.end());
        // The challenges ask for the levels' figures added up, 17,700 points and 841 kills, with no slack on kills:
        // the run fights every hall on its way and takes the gold it passes. The 23 silver spots hold 840.
        const int golds = expect_everything_found(burial, 840, 8, rooms);
        const auto [score, kills] = photograph_victory_pages();
        ASSERT_NO_FATAL_FAILURE(home());
        expect_everything_banked(burial, 840, 8, golds, score, kills);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(missions::stat(burial, missions::collectible_got + i), 1) << "the sigil, the scroll and the soul";
        EXPECT_GE(g::mission_access[7], 1) << "the map scroll opens the seventh mission in the saved file";
    }
#endif
};

// One test a hero, so that the runs spread over the test runners.
TEST_F(Burial, TheHunterFinishesTheMissionAndOpensTheNext) { whole_run(hub::hunter); }
TEST_F(Burial, TheCowgirlFinishesTheMissionAndOpensTheNext) { whole_run(hub::cowgirl); }
TEST_F(Burial, TheReptileFinishesTheMissionAndOpensTheNext) { whole_run(hub::reptile); }
TEST_F(Burial, TheWerewolfFinishesTheMissionAndOpensTheNext) { whole_run(hub::werewolf); }
TEST_F(Burial, TheSorceressFinishesTheMissionAndOpensTheNext) { whole_run(hub::sorceress); }
TEST_F(Burial, TheWarlockFinishesTheMissionAndOpensTheNext) { whole_run(hub::warlock); }

#ifndef MK_PLAYTHROUGH_SMALL
// The cowgirl, the one hero whose whole run takes every silver spot, every chest, the scroll and the soul: a gunner
// wakes the flooded crypt's knights one at a time and shoots them from a stride off.
TEST_F(Burial, OneRunTakesAllTheSilverAndEveryChest) { take_everything(hub::cowgirl); }
#endif

} // namespace
