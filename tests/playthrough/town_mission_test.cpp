// The Ghost Town played through by the pilot from a save with it open: each hero from the mission map and the
// start card into the desolate streets, room after room in the mission's order, to the kraken's fall, the victory's
// pages and home, with the fifth mission open in the saved file; runs from the underground's and the sewers' starts;
// the waterway and the kraken by themselves to the end; a retreat; and a run left and taken up again. A run the
// pilot cannot take through a room yet is played up to it and says where it stops.
#include "creature_soul.hpp"
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/artifact_ids.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/world.hpp"
#include "town/offline_store.hpp"
#include "world/gold_pickups.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int town = 4; // the mission's number

class Town : public journey::Journey {
protected:
    /// Fitted to the rooms' routes: with the first luck the first street's worship outlasts most of the heroes, and
    /// on the Broken Bridge a rat that stops right under the hunter's feet takes none of his shots.
    std::uint64_t fitted_luck() const override { return 3; }

    /// A new game whose saved file has the first three missions cleared and the fourth open, every hero free, to
    /// the first room of start point `point`.
    /// With `lamps` the hero carries the four Ghostly Lamps, won before, that the park's ritual burns.
    void start(int hero_index, int point = 0, bool lamps = false)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
        if (lamps) {
            core::Row& pack = g::inventory[static_cast<std::size_t>(hero_index)];
            ASSERT_GE(pack.size(), 4u);
            for (int i = 0; i < 4; ++i) pack[static_cast<std::size_t>(i)] = art::ghostly_lamp + i;
        }
        open_up_to(town);
        ASSERT_NO_FATAL_FAILURE(reload_to_map(hero_index));
        for (int m = 0; m < point; ++m) missions::stat(town, missions::midpoint_reached + m) = 1; // reached before
        ASSERT_NO_FATAL_FAILURE(start_mission(point, town));
        ASSERT_EQ(g::current_mission, town);
        const missions::Mission* table = missions::mission(town);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(room(), table->start_points.at(static_cast<std::size_t>(point)).room);
    }

    /// The rooms of the way from `first` on, in the mission's order, and the victory screen after them.
    static std::vector<std::string> way_from(const std::string& first)
    {
        const std::vector<std::string> order = mission::walked_rooms(town);
        std::vector<std::string> out(std::find(order.begin(), order.end(), first), order.end());
        out.push_back("room_victory");
        return out;
    }

    /// From start point `point` by the routes, room after room in the mission's order: to the victory's pages and
    /// home, the saved file saying the mission is cleared and the fifth open. Each room's luck is drawn afresh as
    /// the run first comes into it, so that what changes in one room (a layout, a route) leaves the fights of the
    /// rooms after it as they were.
    void whole_run(int hero_index, int point = 0)
    {
        ASSERT_NO_FATAL_FAILURE(start(hero_index, point));
        const std::vector<std::string> way = way_from(room());
        std::vector<std::string> visited;
        const mission::Interlude fresh = fresh_luck_on_arrival();
        flow::SceneLog scenes(*p);
        const bool won = mission::play(*p, mission::town(false), "room_victory", &visited, fresh);
        for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
        RecordProperty("steps", p->steps_taken());
        RecordProperty("refills", p->refills());
        ASSERT_TRUE(won) << p->failure();
        EXPECT_EQ(visited, way);
        p->step(120); // the victory screen fades in
        ASSERT_NO_FATAL_FAILURE(home());
        EXPECT_EQ(missions::stat(town, missions::cleared), 1);
        EXPECT_GE(g::mission_access[town + 1], 1) << "the fifth mission is open in the saved file";
        if (point == 0) expect_start_points_unlocked(town);
    }
};

// One test a hero, so that the runs spread over the test runners.
TEST_F(Town, TheHunterFinishesTheMissionAndOpensTheNext) { whole_run(hub::hunter); }
TEST_F(Town, TheCowgirlFinishesTheMissionAndOpensTheNext) { whole_run(hub::cowgirl); }
TEST_F(Town, TheReptileFinishesTheMissionAndOpensTheNext) { whole_run(hub::reptile); }
TEST_F(Town, TheWerewolfFinishesTheMissionAndOpensTheNext) { whole_run(hub::werewolf); }
TEST_F(Town, TheSorceressFinishesTheMissionAndOpensTheNext) { whole_run(hub::sorceress); }
TEST_F(Town, TheWarlockFinishesTheMissionAndOpensTheNext) { whole_run(hub::warlock); }

// The mission's end by itself, while the rooms before it have no routes yet: from the waterway's quay through the
// kraken's fall to the victory's pages and home, the mission cleared and the fifth open in the saved file.
TEST_F(Town, TheWaterwayAndTheKrakenEndTheMissionAndOpenTheNext)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_kraken_intro", -1, town));
    const mission::Routes routes = mission::town(false);
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, "room_victory", &visited, fresh_luck_on_arrival())) << p->failure();
    EXPECT_EQ(visited, (std::vector<std::string>{"room_kraken_intro", "room_kraken", "room_victory"}));
    p->step(120); // the victory screen fades in
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_EQ(missions::stat(town, missions::cleared), 1);
    EXPECT_GE(g::mission_access[town + 1], 1) << "the fifth mission is open in the saved file";
    RecordProperty("steps", p->steps_taken());
}

// The four lamps carried from the start card through the first two streets: lit in the park, the last one turns
// the scene red and opens the hidden way to the enhanced creature, which falls and leaves its soul to bank.
TEST_F(Town, TheFourLampsOpenTheWayToTheEnhancedCreatureAndItsSoul)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter, 0, true));
    const town_test::OfflineStore store;
    mission::Routes routes = mission::town(false);
    routes["room_creature_intro"] = mission::routes::creature_intro_lamps();
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, "room_creature_elite", &visited, fresh_luck_on_arrival())) << p->failure();
    EXPECT_EQ(visited,
              (std::vector<std::string>{"room_street1", "room_street2", "room_creature_intro", "room_creature_elite"}));
    ASSERT_TRUE(route::play(*p, mission::routes::creature(true))) << p->failure();
    p->shot("lamps_elite_won");
    ASSERT_NO_FATAL_FAILURE(journey::expect_enhanced_creature_soul(store.steam));
    RecordProperty("steps", p->steps_taken());
}

// The two later starts, from the card into the underground and into the sewers, and on to the victory.
TEST_F(Town, ARunFromTheUndergroundFinishesTheMission) { whole_run(hub::werewolf, 1); }
TEST_F(Town, ARunFromTheSewersFinishesTheMission) { whole_run(hub::sorceress, 2); }

#ifndef MK_PLAYTHROUGH_SMALL
// Every room's loot taken on the way to the kraken: the 27 silver spots, the 8 chests and the hell pocket's map
// scroll, every arena fought and the gold it passes taken, and the score and kill challenges met (the levels'
// figures added up, 21,400 points and 1,280 kills). The victory's pages are photographed as they come; the sigil
// and the scroll are banked (the soul is the lamps' run's, whose lamp this run first finds), and the scroll opens
// the sixth mission in the saved file.
TEST_F(Town, OneRunTakesAllTheSilverEveryChestAndTheScroll)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter));
    std::string rooms;
    ASSERT_TRUE(play_for_everything(mission::town(true), rooms, nullptr, true)) << p->failure() << ";" << rooms;
    const int golds = expect_everything_found(town, 840, 8, rooms);
    const auto [score, kills] = photograph_victory_pages();
    ASSERT_NO_FATAL_FAILURE(home());
    expect_everything_banked(town, 840, 8, golds, score, kills);
    EXPECT_EQ(missions::stat(town, missions::collectible_got + 0), 1) << "the sigil";
    EXPECT_EQ(missions::stat(town, missions::collectible_got + 1), 1) << "the map scroll";
    EXPECT_GE(g::mission_access[6], 1) << "the map scroll opens the sixth mission in the saved file";
    expect_start_points_unlocked(town);
}
#endif

TEST_F(Town, ARetreatFromTheFirstStreetBanksTheRunAndGoesHome)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::cowgirl));
    const double silver = g::global_stats[core::silver];
    double spot = 0; // what the pawnshop's balcony holds
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { spot += s.spot_number == 1 ? s.silver_plus : 0; });
    ASSERT_GT(spot, 0);
    ASSERT_TRUE(route::play(*p, {route::silver(1)})) << p->failure();
    ASSERT_NO_FATAL_FAILURE(retreat_home());
    EXPECT_EQ(g::global_stats[core::silver], silver + spot) << "the silver found is banked";
    EXPECT_EQ(missions::stat(town, missions::spot_taken), 1);
    EXPECT_EQ(missions::stat(town, missions::cleared), 0);
}

TEST_F(Town, ARunLeftFromThePauseMenuIsTakenUpFromTheSaveSlot)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::reptile));
    const route::Route street = mission::routes::street1(false);
    // The street's way from its start up to and including the goal `last`.
    const auto upto = [&](const std::string& last) {
        const auto end =
            std::find_if(street.begin(), street.end(), [&](const route::Goal& g) { return g.name == last; });
        EXPECT_NE(end, street.end()) << last;
        return route::Route(street.begin(), end == street.end() ? end : end + 1);
    };
    ASSERT_TRUE(route::play(*p, upto("street1_door2_2"))) << p->failure(); // through the corner house
    p->step(60);                                                           // out of the door's fade
    ASSERT_TRUE(flow::quit_and_continue(*p)) << p->failure();
    EXPECT_EQ(room(), "room_street1");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_EQ(the_hero()->cls().name(), "reptile");
    p->shot("continued");
    // Taken up at the street's first checkpoint, back on the high street: through the house again to the ambush.
    EXPECT_LT(the_hero()->x, 400) << "on the high street";
    ASSERT_TRUE(route::play(*p, upto("the street ambush"))) << p->failure() << " after the continue";
}

} // namespace
