// Mission 1 played through by the pilot: each hero from the first room to the victory screen and home, a run
// that takes everything, a run from the second start point, a death in every room, a quick-load in every boss
// fight, and a run left and taken up again.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/mansion/frankenstein/frank_arena.hpp"
#include "content/mansion/frankenstein/frankenstein.hpp"
#include "content/mansion/scientist/scientist.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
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

#ifndef MK_PLAYTHROUGH_SMALL
/// How a boss fight stands: the boss's health and phase (or his coming still to be played), and the Prototype's
/// dynamos with their health.
std::string fight_state()
{
    std::string out;
    rt::each<monster>([&](monster& m) {
        if (m.is<frankenstein>() || m.is<scientist>()) out += fmt::format("{} hp {} ", m.cls().name(), m.hp);
    });
    if (const scientist* s = mansion::the_scientist()) out += fmt::format("phase {} ", s->phase);
    if (rt::exists<scientist_intro>()) out += "his coming ";
    rt::each<frank_generator>([&](frank_generator& g) { out += fmt::format("dynamo hp {} ", g.hp); });
    return out;
}
#endif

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
        const std::vector<std::string> rooms = mission::walked_rooms(1);
        std::vector<std::string> order(rooms.begin(), std::find(rooms.begin(), rooms.end(), last));
        order.push_back(last);
        EXPECT_EQ(visited, order);
        p->shot("into_" + last);
        RecordProperty("steps", p->steps_taken());
        RecordProperty("refills", p->refills());
    }
    void run_for_everything();
    /// The score and kills as each room of the run was first entered.
    std::map<std::string, std::pair<double, double>> arrivals;
    bool elite_reloaded = false; // the quick-load in the elite's fight took it back to its start
    std::string tally() const
    {
        std::string out;
        for (const auto& [room, at] : arrivals) out += fmt::format(" {} {:.0f}/{:.0f}", room, at.first, at.second);
        return out;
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

// The whole runs: where one stops, the way it stops is written to the failure and its screenshot.
class EveryHero : public Mission, public ::testing::WithParamInterface<int> {};

TEST_P(EveryHero, FinishesTheMissionFromItsFirstRoomToTheHub)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    ASSERT_TRUE(mission::play(*p, mission::mansion(false))) << p->failure();
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_GE(g::mission_access[2], 1) << "the second mission is open in the saved file";
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
    expect_start_points_unlocked(1);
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
/// chamber. Besides every silver spot, chest and the elite, he gathers the gold and hunts down the monsters of
/// each part of a room before he leaves it, and goes out of his way to the parts that hold more of them, as the
/// score and kill challenges ask.
void Mission::run_for_everything()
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
    // The score and kills on arrival in each room; in the elite's fight, once it has begun, a quick-load, which
    // takes the fight back to how it stood as he came in.
    mission::Interlude each_room;
    each_room.ready = [](pilot::Pilot&, const std::string& here) {
        return here != "room_frank_elite" || g::lvl_map_type == core::boss_arena;
    };
    each_room.act = [&](pilot::Pilot& pilot, const std::string& here) {
        arrivals[here] = {g::total_score, g::monster_kill_count};
        if (here != "room_frank_elite") return true;
        const std::string start = fight_state();
        if (!mission::routes::first_dynamo().reach(pilot) || !flow::quick_load(pilot)) return false;
        pilot.shot("quick_load_" + here);
        elite_reloaded = pilot.room() == here && fight_state() == start;
        EXPECT_EQ(fight_state(), start) << "in " << here;
        return pilot.room() == here;
    };
    mission::Routes routes = mission::mansion(true);
    for (auto& [room, r] : routes) r = route::with_gold(std::move(r));
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, "room_victory", &visited, each_room)) << p->failure();
    EXPECT_NE(std::find(visited.begin(), visited.end(), "room_frank_elite"), visited.end());
    EXPECT_TRUE(elite_reloaded) << "a quick-load in the elite's fight";
    ASSERT_NE(rt::first<mission_victory>(), nullptr);
    RecordProperty("score", static_cast<int>(rt::first<mission_victory>()->score_complete));
    RecordProperty("kills", static_cast<int>(rt::first<mission_victory>()->kills_complete));
    RecordProperty("steps", p->steps_taken());
    RecordProperty("arrivals", tally());
}

TEST_F(Mission, OneRunTakesEverythingBeatsTheEliteFreesTheReptileAndMeetsTheChallenges)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(run_for_everything());
    const auto* v = rt::first<mission_victory>();
    // The laboratory's two rooms share one total; the gallery's gold lies on the way.
    ASSERT_TRUE(arrivals.contains("room_scientist_intro"));
    EXPECT_GE(v->score_complete - arrivals["room_scientist_intro"].first, 1300) << tally();
    EXPECT_EQ(v->kills_complete - arrivals["room_scientist_intro"].second, 49) << tally();
    EXPECT_EQ(v->silver_complete, 540) << "the fourteen silver spots";
    EXPECT_EQ(v->chests_complete, 9);
    // The mission holds 10,529 points and 350 kills, and the challenges ask for 10,270 and 344.
    EXPECT_TRUE(v->score_gold) << "the score challenge: " << v->score_complete << " of "
                               << missions::goal(1, missions::score_target) << ";" << tally();
    EXPECT_TRUE(v->kills_gold) << "the kill challenge: " << v->kills_complete << " of "
                               << missions::goal(1, missions::kills_target) << ";" << tally();
    const int golds = v->score_gold + v->kills_gold + v->restarts_gold + v->time_gold;
    ASSERT_NO_FATAL_FAILURE(home());
    // Each challenge met on a first clear pays 40 silver on top of what the run found.
    EXPECT_EQ(missions::stat(1, missions::silver_banked), 540 + 40 * golds);
    EXPECT_EQ(missions::stat(1, missions::chests_banked), 9);
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
    EXPECT_GE(missions::stat(1, missions::best_score), missions::goal(1, missions::score_target));
    EXPECT_GE(missions::stat(1, missions::most_kills), missions::goal(1, missions::kills_target));
    EXPECT_EQ(missions::stat(1, missions::collectible_got), 1) << "the first clear's sigil";
    EXPECT_EQ(missions::stat(1, missions::collectible_got + 1), 1) << "the elite's soul";
    EXPECT_EQ(g::global_stats[core::hero_unlocked + static_cast<int>(hub::reptile)], 1) << "the reptile is free";
}

TEST_F(Mission, ARunFromTheSecondStartPointEndsInVictory)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::werewolf, 1));
    ASSERT_TRUE(mission::play(*p, mission::mansion(false))) << p->failure();
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
}

// A death in each room where something can kill the hero, and a restart from the death menu: the run goes on
// from the checkpoint, in an earlier room when this one's was not reached yet, and still wins, sitting through
// no scene again that it had sat through before the death.
TEST_F(Mission, TheHeroDiesInEveryRoomRestartsAndStillWins)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::cowgirl));
    std::vector<std::string> deaths;
    mission::Interlude death;
    // As soon as something that can kill him is on show (the garden's walkers stand behind its boards); in a
    // boss's arena at once, before the boss comes. The two approaches have nothing that can: the generator
    // room's fields stand inside their walls, and the scientist's laboratory is quiet.
    death.ready = [](pilot::Pilot&, const std::string&) {
        return flow::danger_in_sight() || g::lvl_map_type == core::boss_arena;
    };
    flow::SceneLog scenes(*p);
    death.act = [&](pilot::Pilot& pilot, const std::string& here) {
        if (!flow::die_and_restart(pilot, here, &scenes)) return false;
        deaths.push_back(here);
        return true;
    };
    ASSERT_TRUE(mission::play(*p, mission::mansion(false), "room_victory", nullptr, death)) << p->failure();
    std::string died;
    for (const std::string& r : deaths) died += " " + r;
    RecordProperty("deaths", died);
    EXPECT_EQ(deaths, (std::vector<std::string>{"room_mansion1", "room_mansion2", "room_frank", "room_mansion3",
                                                "room_mansion4", "room_scientist"}));
    for (const std::string& r : deaths)
        for (const std::string& scene : scenes.replayed(r))
            ADD_FAILURE() << "the restart in " << r << " replays " << scene;
    ASSERT_NO_FATAL_FAILURE(home());
}

// A quick-load a while into each boss fight takes it back to how it stood as the hero came in; the run wins.
TEST_F(Mission, AQuickLoadInEachBossFightTakesTheFightBackToItsStart)
{
    SKIP_WITHOUT_THE_MISSION();
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter));
    std::vector<std::string> loads;
    // Once the boss is there to fight: the scientist's coming holds the hero still, and a quick-load waits it out.
    const mission::Interlude load = mission::quick_load_in_fights(
        [](pilot::Pilot&, const std::string&) {
            return g::lvl_map_type == core::boss_arena && !rt::exists<scientist_intro>();
        },
        [](const std::string& here) {
            return here == "room_frank" ? mission::routes::first_dynamo() : mission::routes::scientist_hurt();
        },
        fight_state, loads);
    ASSERT_TRUE(mission::play(*p, mission::mansion(false), "room_victory", nullptr, load)) << p->failure();
    EXPECT_EQ(loads, (std::vector<std::string>{"room_frank", "room_scientist"}));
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
