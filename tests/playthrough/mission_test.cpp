// Mission 1 played through by the pilot: each hero from the first room to the victory screen and home, a run
// that takes everything, a run from the second start point, a death in every room, a quick-load in every boss
// fight, and a run left and taken up again.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/global_stats.hpp"
#include "core/save_file.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_stats.hpp"
#include "hub/inventories.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_tables.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

using journey::Journey;

std::string missing()
{
    std::string out;
    for (const std::string& r : mission::missing_rooms()) out += " " + r;
    return out;
}

#define SKIP_WITHOUT_THE_MISSION()                                                                                     \
    if (!missing().empty()) GTEST_SKIP() << "rooms of the mission not in the game yet:" << missing()

class Mission : public Journey {
protected:
    /// A new game with every hero open, to the first room of start point `point` with hero `hero_index`.
    void start(int hero_index, int point = 0)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
        ASSERT_NO_FATAL_FAILURE(choose(hero_index));
        ASSERT_NO_FATAL_FAILURE(to_map());
        // The midpoint reached on an earlier run, once the map has this slot's tables.
        if (point > 0) missions::stat(1, missions::midpoint_reached + point - 1) = 1;
        ASSERT_NO_FATAL_FAILURE(start_mission(point));
        ASSERT_EQ(room(), point == 0 ? "room_mansion1" : "room_mansion3");
    }
    /// From the first room by the routes straight on, room after room in the mission's order, into `last`.
    void cross_to(int hero_index, const std::string& last)
    {
        ASSERT_NO_FATAL_FAILURE(start(hero_index));
        std::vector<std::string> visited;
        ASSERT_TRUE(mission::play(*p, mission::mansion(false), last, &visited)) << p->failure();
        const auto end = std::find(mission::rooms.begin(), mission::rooms.end(), last);
        std::vector<std::string> order(mission::rooms.begin(), end);
        order.push_back(last);
        EXPECT_EQ(visited, order);
        p->shot("into_" + last);
        RecordProperty("steps", p->steps_taken());
        RecordProperty("refills", p->refills());
    }
    void run_for_everything(bool sweeping);
    /// The score and kills as each room of the run was first entered.
    std::map<std::string, std::pair<double, double>> arrivals;
    std::string tally() const
    {
        std::string out;
        for (const auto& [room, at] : arrivals) out += fmt::format(" {} {:.0f}/{:.0f}", room, at.first, at.second);
        return out;
    }
    /// Through the victory screen's pages to the hub; the saved file is read back.
    void home()
    {
        p->shot("victory");
        for (int i = 0; i < 40 && room() != "room_hub"; ++i) tap("enter", 60);
        ASSERT_EQ(room(), "room_hub");
        p->shot("home");
        core::fresh_save();
        ASSERT_TRUE(core::load());
    }
};

class FirstRoom : public Mission, public ::testing::WithParamInterface<int> {};

TEST_P(FirstRoom, IsCrossedByTheKeysFromTheEstateGateToTheHallsDoor)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(cross_to(GetParam(), "room_mansion2"));
}

// The reptile, from the menus on; every hero crosses the room on its own in the rooms' test.
INSTANTIATE_TEST_SUITE_P(Beasts, FirstRoom, ::testing::Values(hub::reptile));

// The whole runs: where one stops, the way it stops is written to the failure and its screenshot. Those marked
// DISABLED_ do not get through yet; run them with --gtest_also_run_disabled_tests.
class EveryHero : public Mission, public ::testing::WithParamInterface<int> {};

TEST_P(EveryHero, FinishesTheMissionFromItsFirstRoomToTheHub)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    ASSERT_TRUE(mission::play(*p, mission::mansion(false))) << p->failure();
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_GE(g::mission_access[2], 1) << "the second mission is open in the saved file";
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

#ifdef MK_PLAYTHROUGH_SMALL
// A whole run takes the sanitizer build over ten minutes: there each room is played on its own (the rooms' test),
// and the first room from the menus.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryHero);
#else
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHero,
                         ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf, hub::sorceress,
                                           hub::warlock));

/// A hunter's run for everything, from the first room to the victory screen, with the batteries for the test
/// chamber. With `sweeping` he also gathers the gold and hunts down the monsters of each part of a room before
/// he leaves it, as the score and kill challenges ask.
void Mission::run_for_everything(bool sweeping)
{
    ASSERT_NO_FATAL_FAILURE(new_game());
    ASSERT_NO_FATAL_FAILURE(choose(hub::hunter));
    // The four batteries that open the test chamber come from later missions' chests and the Trading Post; this
    // hunter has them already, in his grid, put there through the game's own inventory.
    core::Row& inventory = g::inventory[static_cast<std::size_t>(hub::hero_index(g::character))];
    ASSERT_GE(inventory.size(), 4u);
    for (int i = 0; i < 4; ++i) inventory[static_cast<std::size_t>(i)] = 57 + i;
    hub::character_inventory_assign();
    ASSERT_NO_FATAL_FAILURE(to_map());
    ASSERT_NO_FATAL_FAILURE(start_mission(0));
    const auto count = [&](pilot::Pilot&, const std::string& here) {
        arrivals[here] = {g::total_score, g::monster_kill_count};
        return true;
    };
    mission::Routes routes = mission::mansion(true);
    if (sweeping)
        for (auto& [room, r] : routes) r = route::with_gold(std::move(r));
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, "room_victory", &visited, count)) << p->failure();
    EXPECT_NE(std::find(visited.begin(), visited.end(), "room_frank_elite"), visited.end());
    ASSERT_NE(rt::first<mission_victory>(), nullptr);
    RecordProperty("score", static_cast<int>(rt::first<mission_victory>()->score_complete));
    RecordProperty("kills", static_cast<int>(rt::first<mission_victory>()->kills_complete));
    RecordProperty("steps", p->steps_taken());
}

TEST_F(Mission, OneRunTakesEverythingBeatsTheEliteAndFreesTheReptile)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(run_for_everything(false));
    const auto* v = rt::first<mission_victory>();
    // The laboratory's two rooms share one total; the gallery's gold lies on the way.
    ASSERT_TRUE(arrivals.contains("room_scientist_intro"));
    EXPECT_GE(v->score_complete - arrivals["room_scientist_intro"].first, 1300) << tally();
    EXPECT_EQ(v->kills_complete - arrivals["room_scientist_intro"].second, 49) << tally();
    EXPECT_EQ(v->silver_complete, 540) << "the fourteen silver spots";
    EXPECT_EQ(v->chests_complete, 9);
    const int golds = v->score_gold + v->kills_gold + v->restarts_gold + v->time_gold;
    ASSERT_NO_FATAL_FAILURE(home());
    // Each challenge met on a first clear pays 40 silver on top of what the run found.
    EXPECT_EQ(missions::stat(1, missions::silver_banked), 540 + 40 * golds);
    EXPECT_EQ(missions::stat(1, missions::chests_banked), 9);
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
    EXPECT_EQ(missions::stat(1, missions::collectible_got), 1) << "the first clear's sigil";
    EXPECT_EQ(missions::stat(1, missions::collectible_got + 1), 1) << "the elite's soul";
    EXPECT_EQ(g::global_stats[core::hero_unlocked + static_cast<int>(hub::reptile)], 1) << "the reptile is free";
}

// Held back: the challenges ask for 10270 points and 344 kills, and a hunter who gathers the gold and hunts down
// the monsters of each part of a room ends with 9994 and 339. The third floor leaves him about 450 points and
// seven kills short (the cellars' and the crypt's cultists, the lower study's cats and imp, lie more than a screen
// or two from any door he takes), and the fourth floor about 130 points (the gold on the top floor's ledges and
// some on the middle floor, to which the pilot finds no way). The mission holds 10529 points and 350 kills in
// all, so little may be missed. Since the walks stop short of their ends, this run stops sooner, by the ladder
// hole west of the third floor's cellar exit (at 506-528, 2576), where each new plan undoes the last.
TEST_F(Mission, DISABLED_OneRunForEverythingMeetsTheScoreAndKillChallenges)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(run_for_everything(true));
    const auto* v = rt::first<mission_victory>();
    EXPECT_TRUE(v->score_gold) << "the score challenge: " << v->score_complete << " of "
                               << missions::goal(1, missions::score_target) << ";" << tally();
    EXPECT_TRUE(v->kills_gold) << "the kill challenge: " << v->kills_complete << " of "
                               << missions::goal(1, missions::kills_target) << ";" << tally();
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_GE(missions::stat(1, missions::best_score), missions::goal(1, missions::score_target));
    EXPECT_GE(missions::stat(1, missions::most_kills), missions::goal(1, missions::kills_target));
}

TEST_F(Mission, ARunFromTheSecondStartPointEndsInVictory)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::werewolf, 1));
    ASSERT_TRUE(mission::play(*p, mission::mansion(false))) << p->failure();
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
}

// Held back: at the garden's start no monster comes near enough for the hero to be killed where he stands.
TEST_F(Mission, DISABLED_TheHeroDiesInEveryRoomRestartsAndStillWins)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::cowgirl));
    int deaths = 0;
    const auto die_once = [&](pilot::Pilot& pilot, const std::string& here) {
        if (here == "room_frank_intro" || here == "room_scientist_intro") return true; // scenes, not fights
        if (!flow::die(pilot)) return false;
        pilot.shot("death_" + here);
        ++deaths;
        return flow::restart(pilot);
    };
    ASSERT_TRUE(mission::play(*p, mission::mansion(false), "room_victory", nullptr, die_once)) << p->failure();
    EXPECT_GE(deaths, 6);
    ASSERT_NO_FATAL_FAILURE(home());
}

// Held back: after the quick-load in the generator room the run loses its way to the third floor's west door; each
// boss room's own quick-load test passes.
TEST_F(Mission, DISABLED_AQuickLoadInEachBossFightTakesTheFightBackToItsStart)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter));
    int loads = 0;
    const auto load_once = [&](pilot::Pilot& pilot, const std::string& here) {
        if (here != "room_frank" && here != "room_scientist") return true;
        const int from = pilot.steps_taken();
        if (!pilot.wait_until(
                "a while into the fight", [&] { return pilot.steps_taken() >= from + 600; }, 700))
            return false;
        if (!flow::quick_load(pilot)) return false;
        pilot.shot("quick_load_" + here);
        ++loads;
        return pilot.room() == here;
    };
    ASSERT_TRUE(mission::play(*p, mission::mansion(false), "room_victory", nullptr, load_once)) << p->failure();
    EXPECT_EQ(loads, 2);
    ASSERT_NO_FATAL_FAILURE(home());
}

TEST_F(Mission, ARunLeftFromThePauseMenuIsTakenUpFromTheSaveSlot)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::warlock));
    ASSERT_TRUE(route::play(*p, {route::silver(1)})) << p->failure();
    ASSERT_TRUE(flow::quit_and_continue(*p)) << p->failure();
    EXPECT_EQ(room(), "room_mansion1");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_EQ(the_hero()->cls().name(), "warlock");
    p->shot("continued");
    ASSERT_TRUE(route::play(*p, {route::chest(1)})) << p->failure() << " after the continue";
}

TEST_F(Mission, ARetreatFromTheFirstRoomBanksTheRunAndGoesHome)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::reptile));
    ASSERT_TRUE(route::play(*p, {route::silver(1)})) << p->failure();
    ASSERT_TRUE(flow::retreat(*p)) << p->failure();
    for (int i = 0; i < 40 && room() != "room_hub"; ++i) tap("enter", 60);
    EXPECT_EQ(room(), "room_hub");
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_GE(g::global_stats[core::silver], 20) << "the silver found is banked";
}
#endif

} // namespace
