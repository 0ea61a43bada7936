// The Contamination Area played through by the pilot from a save with it open: each hero from the works' yard to
// the victory screen and home, with the cowgirl still to be freed on the sorting floors; a run that takes every
// silver spot and chest; a quick-load in each boss fight; a run from the sorting floors' roof; a retreat; and a
// run left and taken up again.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/toxic/levels/slime_xl_room.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr int works = 2; // the mission's number

class Works : public journey::Journey {
protected:
    /// A new game whose saved file has the first mission cleared and the second open, every hero free but the
    /// cowgirl (unless she is the one chosen), to the first room of start point `point`.
    void start(int hero_index, int point = 0)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = i != hub::cowgirl || i == hero_index;
        open_up_to(works);
        ASSERT_NO_FATAL_FAILURE(reload_to_map(hero_index));
        if (point > 0) missions::stat(works, missions::midpoint_reached + point - 1) = 1;
        ASSERT_NO_FATAL_FAILURE(start_mission(point, works));
        ASSERT_EQ(g::current_mission, works);
        ASSERT_EQ(room(), point == 0 ? "room_toxic1" : "room_toxic3");
    }
    /// The whole mission by the routes, in its order, home, and what the saved file says of it. Each room's luck
    /// is drawn afresh as the run first comes into it, so that what changes in one room (a layout, a route) leaves
    /// the fights of the rooms after it as they were.
    void whole_run(int hero_index)
    {
        ASSERT_NO_FATAL_FAILURE(start(hero_index));
        std::vector<std::string> visited;
        const mission::Interlude fresh = fresh_luck_on_arrival();
        flow::SceneLog scenes(*p);
        ASSERT_TRUE(mission::play(*p, mission::toxic(false), "room_victory", &visited, fresh)) << p->failure();
        for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
        std::vector<std::string> order = mission::walked_rooms(2);
        order.push_back("room_victory");
        EXPECT_EQ(visited, order);
        ASSERT_NO_FATAL_FAILURE(home());
        EXPECT_EQ(missions::stat(works, missions::cleared), 1);
        EXPECT_GE(g::mission_access[3], 1) << "the third mission is open in the saved file";
        EXPECT_EQ(g::global_stats[core::hero_unlocked + static_cast<int>(hub::cowgirl)], 1) << "the cowgirl is free";
        expect_start_points_unlocked(works);
        RecordProperty("steps", p->steps_taken());
        RecordProperty("refills", p->refills());
    }
};

#ifndef MK_PLAYTHROUGH_SMALL
/// How a boss fight of the works stands: the vat's lid and levers and Meiosis's health and phase; the growth's
/// head, face and full tanks.
std::string fight_state()
{
    std::string out;
    const auto count = [](rt::Class c) { return rt::world().count(c); };
    out += fmt::format("lids {} levers {} {} ", count(rt::Class::of<toxics_lid>()),
                       count(rt::Class::of<toxics_lever_active1>()), count(rt::Class::of<toxics_lever_active2>()));
    rt::each<::slime_xl>([&](::slime_xl& s) { out += fmt::format("Meiosis hp {} phase {} ", s.hp, s.phase); });
    rt::each<meta_head>([&](meta_head& h) { out += fmt::format("head hp {} at {} ", h.hp, h.y); });
    rt::each<meta_face>([&](meta_face& f) { out += fmt::format("face hp {} ", f.hp); });
    out += fmt::format("full tanks {}", count(rt::Class::of<meta_container_full>()));
    return out;
}

// One test a hero, so that the runs spread over the test runners.
TEST_F(Works, TheHunterFinishesTheMissionAndOpensTheNext) { whole_run(hub::hunter); }
TEST_F(Works, TheCowgirlFinishesTheMissionAndOpensTheNext) { whole_run(hub::cowgirl); }
TEST_F(Works, TheReptileFinishesTheMissionAndFreesTheCowgirl) { whole_run(hub::reptile); }
TEST_F(Works, TheWerewolfFinishesTheMissionAndFreesTheCowgirl) { whole_run(hub::werewolf); }
TEST_F(Works, TheSorceressFinishesTheMissionAndFreesTheCowgirl) { whole_run(hub::sorceress); }
TEST_F(Works, TheWarlockFinishesTheMissionAndFreesTheCowgirl) { whole_run(hub::warlock); }

// Every room's loot is taken on the way to the Meta; the victory's pages are photographed as they come.
TEST_F(Works, OneRunTakesAllTheSilverAndEveryChest)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter));
    std::string rooms;
    ASSERT_TRUE(play_for_everything(mission::toxic(true), rooms, nullptr, true)) << p->failure() << ";" << rooms;
    // The challenges ask for the levels' figures added up, 11,810 points and 797 kills: the run fights every hall
    // on its way and takes the gold it passes. The 21 silver spots hold 740.
    const int golds = expect_everything_found(works, 740, 6, rooms);
    const auto* v = rt::first<mission_victory>();
    ASSERT_NE(v, nullptr);
    const double score = v->score_complete, kills = v->kills_complete;
    ASSERT_NO_FATAL_FAILURE(home());
    expect_everything_banked(works, 740, 6, golds, score, kills);
}

TEST_F(Works, AQuickLoadInEachBossFightTakesTheFightBackToItsStart)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::warlock));
    std::vector<std::string> loads;
    // Once the boss is there to fight: in the vat hall from the lid's burst (the quick-save is taken as the body
    // comes out), in the growth's arena from the arrival.
    const mission::Interlude load = mission::quick_load_in_fights(
        [](pilot::Pilot&, const std::string& here) {
            return here == "room_slime_xl" ? rt::exists<::slime_xl>() : here == "room_meta";
        },
        [](const std::string& here) {
            return here == "room_slime_xl" ? mission::routes::meiosis_hurt() : mission::routes::growth_bared();
        },
        fight_state, loads);
    ASSERT_TRUE(mission::play(*p, mission::toxic(false), "room_victory", nullptr, load)) << p->failure();
    EXPECT_EQ(loads, (std::vector<std::string>{"room_slime_xl", "room_meta"}));
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_EQ(missions::stat(works, missions::cleared), 1);
}

TEST_F(Works, ARunFromTheSortingFloorsRoofEndsInVictory)
{
    // The reptile: the werewolf's leaps from the roof leave the ram arena's lower tier unfinished.
    ASSERT_NO_FATAL_FAILURE(start(hub::reptile, 1));
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, mission::toxic(false), "room_victory", &visited)) << p->failure();
    EXPECT_EQ(visited.front(), "room_toxic3");
    ASSERT_NO_FATAL_FAILURE(home());
    EXPECT_EQ(missions::stat(works, missions::cleared), 1);
    EXPECT_GE(g::mission_access[3], 1);
}
#endif

TEST_F(Works, ARetreatFromTheYardBanksTheRunAndGoesHome)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::reptile));
    const double silver = g::global_stats[core::silver];
    ASSERT_TRUE(route::play(*p, {route::silver(1)})) << p->failure();
    ASSERT_NO_FATAL_FAILURE(retreat_home());
    EXPECT_EQ(g::global_stats[core::silver], silver + 20) << "the silver found is banked";
    EXPECT_EQ(missions::stat(works, missions::cleared), 0);
}

TEST_F(Works, ARunLeftFromThePauseMenuIsTakenUpFromTheSaveSlot)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::sorceress));
    const route::Route yard = mission::routes::toxic1(false);
    ASSERT_TRUE(route::play(*p, {yard[0], yard[1]})) << p->failure(); // the pump lever, the pool drained
    ASSERT_TRUE(flow::quit_and_continue(*p)) << p->failure();
    EXPECT_EQ(room(), "room_toxic1");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_EQ(the_hero()->cls().name(), "sorceress");
    p->shot("continued");
    ASSERT_TRUE(route::play(*p, {yard[2], yard[3]})) << p->failure() << " after the continue";
}

} // namespace
