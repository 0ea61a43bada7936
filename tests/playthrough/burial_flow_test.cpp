// The Burial Grounds' ways of leaving and taking up a run, played by the pilot: a death in each room that can
// kill, taken back to the checkpoint by the pause menu's restart, after which the room is still won; a quick-load
// in each boss fight; a retreat from the cemetery; a run left from the pause menu and taken up from the save
// slot; and runs from the mission's two further start points. The chapels and the dragon's pit have no
// checkpoint of their own: a restart there goes back to the one in the room before, and the run comes through it
// again.
#include "burial.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/graveyard/baphometh/baphometh.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_stats.hpp"
#include "hub/inventories.hpp"
#include "missions/mission_end.hpp"
#include "runtime/world.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The routes a run takes, with the catacombs crossed by the seam to the enhanced chapel when `candles`.
mission::Routes burial_routes(bool candles)
{
    mission::Routes routes = mission::burial(false);
    if (candles) routes["room_baphometh_intro"] = mission::routes::baphometh_intro(true);
    return routes;
}

/// The run's restarts, from its controller, or from the victory screen once the run has ended there.
double restarts()
{
    if (const game_controller* run = core::level_controller()) return run->restarts;
    const mission_victory* v = rt::first<mission_victory>();
    return v ? v->restarts_complete : -1;
}

/// The four Ritual Candles put in the chosen hero's pack, which the catacombs' seam to the enhanced chapel needs.
void carry_candles()
{
    core::Row& inventory = g::inventory[static_cast<std::size_t>(hub::hero_index(g::character))];
    ASSERT_GE(inventory.size(), 4u);
    for (int i = 0; i < 4; ++i) inventory[static_cast<std::size_t>(i)] = 61 + i;
    hub::character_inventory_assign();
}

struct Fatal {
    const char* room;  // the room he dies in
    const char* start; // the room the test puts him in: the one before a boss room with no checkpoint
    const char* next;  // the room its way out leads into
    int hero;
    int still_locked = -1; // a hero still to be won on the way (the warlock, whose prison follows the chapel)
    bool candles = false;  // the Ritual Candles carried, for the seam down to the enhanced chapel
    int goal = 0;          // the first of the room's goals before which he may die: in a scripted fight, its start
};

// A hero for each room, so that gunners, beasts and mages all meet a restart somewhere in the graveyards. The
// warlock's prison holds nothing that can kill. In the sepulcher, the mausoleum and on the way down to the
// pit he dies once a fight that can kill him has begun: the hill's stray dead alone are too slow for it.
const Fatal fatals[] = {
    {"room_graveyard1", "room_graveyard1", "room_graveyard2", hub::hunter},
    {"room_graveyard2", "room_graveyard2", "room_baphometh_intro", hub::werewolf},
    {"room_baphometh_intro", "room_baphometh_intro", "room_baphometh", hub::werewolf},
    {"room_baphometh", "room_baphometh_intro", "room_graveyard3", hub::sorceress},
    {"room_baphometh_elite", "room_baphometh_intro", "room_graveyard3", hub::hunter, -1, true},
    {"room_graveyard3", "room_graveyard3", "room_graveyard4", hub::sorceress, -1, false, 2},
    {"room_graveyard4", "room_graveyard4", "room_bone_hands", hub::warlock},
    {"room_bone_hands", "room_bone_hands", "room_graveyard5", hub::sorceress, -1, false, 4},
    {"room_graveyard5", "room_graveyard5", "room_graveyard6", hub::werewolf},
    {"room_graveyard6", "room_graveyard6", "room_bone_dragon_intro", hub::reptile},
    {"room_bone_dragon_intro", "room_bone_dragon_intro", "room_bone_dragon", hub::hunter, -1, false, 3},
    {"room_bone_dragon", "room_bone_dragon_intro", "room_victory", hub::sorceress},
};

class BurialDeath : public burial_grounds::Run, public ::testing::WithParamInterface<Fatal> {};

TEST_P(BurialDeath, TheHeroDiesRestartsAndTheRoomIsStillWon)
{
    const Fatal& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(f.hero, f.start, f.still_locked, burial_grounds::number));
    if (f.candles) {
        ASSERT_NO_FATAL_FAILURE(carry_candles());
        h->room(f.start);
        h->steps(60);
    }
    int deaths = 0, asked = 0;
    mission::Interlude death;
    death.ready = [&](pilot::Pilot&, const std::string& here) {
        if (here != f.room || asked++ < f.goal) return false;
        return f.goal > 0 || flow::danger_in_sight() || g::lvl_map_type == core::boss_arena;
    };
    flow::SceneLog scenes(*p);
    death.act = [&](pilot::Pilot& pilot, const std::string& here) {
        if (!flow::die_and_restart(pilot, here, &scenes)) return false;
        ++deaths;
        EXPECT_EQ(pilot.room(), f.start) << "the restart is at the last checkpoint";
        return true;
    };
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, burial_routes(f.candles), f.next, &visited, death)) << p->failure();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(room(), f.next);
    EXPECT_EQ(restarts(), 1);
    for (const std::string& scene : scenes.replayed(f.room)) ADD_FAILURE() << "the restart replays " << scene;
    for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
    record_way(visited);
}

INSTANTIATE_TEST_SUITE_P(Burial, BurialDeath, ::testing::ValuesIn(fatals), [](const auto& info) {
    return std::string(info.param.room) + "_" + journey::heroes[std::size_t(info.param.hero)];
});

/// How a boss fight of the graveyards stands: the Overseer's health and state, the Death Grips' hands and their
/// health, the bone dragon's head and its phase.
std::string fight_state()
{
    std::string out;
    rt::each<::baphometh>([&](::baphometh& b) { out += fmt::format("Overseer hp {} state {} ", b.hp, b.state); });
    double hands = 0;
    rt::each<bonehand_stationary>([&](bonehand_stationary& hand) { hands += hand.hp; });
    out += fmt::format("hands {} hp {} ", rt::world().count(rt::Class::of<bonehand_stationary>()), hands);
    rt::each<bonedragon_head>([&](bonedragon_head& head) { out += fmt::format("head hp {} ", head.hp); });
    rt::each<bonedragon_control>([&](bonedragon_control& c) { out += fmt::format("phase {} ", c.phase); });
    out += fmt::format("score {} kills {}", g::total_score, g::monster_kill_count);
    return out;
}

struct Fight {
    const char* room;  // the boss fight's room
    const char* start; // the room the test puts him in
    const char* next;  // the room the won fight leads into
    int hero;
};

const Fight fights[] = {
    {"room_baphometh", "room_baphometh", "room_graveyard3", hub::warlock},
    {"room_bone_hands", "room_bone_hands", "room_graveyard5", hub::hunter},
    {"room_bone_dragon", "room_bone_dragon", "room_victory", hub::sorceress},
};

class BurialQuickLoad : public burial_grounds::Run, public ::testing::WithParamInterface<Fight> {};

// The snapshot is taken as the hero comes into the fight (in the chapel and the pit as he arrives, in the
// mausoleum on the way into the hands' arena); a while into the fight a quick-load takes it all back to then,
// and the fight is won from there.
TEST_P(BurialQuickLoad, AQuickLoadInTheBossFightTakesItBackToItsStart)
{
    const Fight& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(f.hero, f.start, -1, burial_grounds::number));
    std::vector<std::string> loads;
    const mission::Interlude load = mission::quick_load_in_fights(
        [&](pilot::Pilot&, const std::string& here) {
            const game_controller* run = core::level_controller();
            return here == f.room && run && run->can_quick_load();
        },
        [](const std::string& here) {
            return here == "room_baphometh"    ? mission::routes::overseer_hurt()
                   : here == "room_bone_hands" ? mission::routes::death_grips_hurt()
                                               : mission::routes::bone_dragon_hurt();
        },
        fight_state, loads);
    ASSERT_TRUE(mission::play(*p, burial_routes(false), f.next, nullptr, load)) << p->failure();
    EXPECT_EQ(loads, std::vector<std::string>{f.room});
    EXPECT_EQ(restarts(), 1) << "the quick-load counts as a restart";
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Burial, BurialQuickLoad, ::testing::ValuesIn(fights),
                         [](const auto& info) { return std::string(info.param.room); });

class BurialFlow : public burial_grounds::Run {};

TEST_F(BurialFlow, ARetreatFromTheCemeteryBanksTheRunAndGoesHome)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::cowgirl));
    const double silver = g::global_stats[core::silver];
    double spot = 0; // what the first silver spot holds, read before it is taken
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { spot += s.spot_number == 1 ? s.silver_plus : 0; });
    ASSERT_GT(spot, 0);
    ASSERT_TRUE(route::play(*p, {route::silver(1)})) << p->failure();
    ASSERT_NO_FATAL_FAILURE(retreat_home());
    EXPECT_EQ(g::global_stats[core::silver], silver + spot) << "the silver found is banked";
    EXPECT_EQ(missions::stat(burial_grounds::number, missions::cleared), 0);
}

TEST_F(BurialFlow, ARunLeftFromThePauseMenuIsTakenUpFromTheSaveSlot)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::sorceress));
    const route::Route cemetery = mission::routes::graveyard1(false);
    ASSERT_GE(cemetery.size(), 2u);
    ASSERT_TRUE(route::play(*p, {cemetery[0]})) << p->failure();
    const double score = g::total_score, kills = g::monster_kill_count;
    ASSERT_TRUE(flow::quit_and_continue(*p)) << p->failure();
    EXPECT_EQ(room(), "room_graveyard1");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_EQ(the_hero()->cls().name(), "sorceress");
    EXPECT_EQ(g::current_mission, burial_grounds::number);
    // The run is taken up from its checkpoint, with the tally it had when the brazier lit.
    EXPECT_LE(g::total_score, score);
    EXPECT_LE(g::monster_kill_count, kills);
    p->shot("continued");
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, burial_routes(false), "room_graveyard2", &visited)) << p->failure();
    EXPECT_EQ(visited, (std::vector<std::string>{"room_graveyard1", "room_graveyard2"}));
}

struct Start {
    int point; // the start point chosen on the start card
    int hero;
    const char* room;    // the room it puts him in
    const char* starter; // the start point's own marker there
    route::Route (*from_start)();
};

route::Route sepulcher_from_start1() { return mission::routes::graveyard3_from_start1(); }
route::Route crypt_from_start2() { return mission::routes::graveyard5_from_start2(false); }

const Start starts[] = {
    {1, hub::werewolf, "room_graveyard3", "grave_mid_starter1", sepulcher_from_start1},
    {2, hub::reptile, "room_graveyard5", "grave_mid_starter2", crypt_from_start2},
};

class BurialStart : public burial_grounds::Run, public ::testing::WithParamInterface<Start> {};

// From a further start point (the sepulcher's deep crypt, the flooded crypt's first hall), room after room in the
// mission's order as far as the routes go: to the bone dragon's victory and home, with the mission cleared.
TEST_P(BurialStart, ARunFromTheStartPointGoesOnInTheMissionsOrder)
{
    const Start& s = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(s.hero, s.point));
    const rt::Instance* starter = rt::Class::find(s.starter).first();
    ASSERT_NE(starter, nullptr) << "the start point's starter stays";
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_NEAR(the_hero()->x, starter->x, 32) << "set down at the start point";
    p->step(60); // the fade in
    p->shot(fmt::format("start{}", s.point));
    mission::Routes routes = burial_routes(false);
    routes[s.room] = s.from_start();
    const std::vector<std::string> order = mission::burial_rooms();
    auto from = std::find(order.begin(), order.end(), s.room);
    const auto unrouted = std::find_if(from, order.end(), [&](const std::string& r) { return !routes.contains(r); });
    const std::string last = unrouted == order.end() ? "room_victory" : *unrouted;
    std::vector<std::string> expected(from, unrouted);
    expected.push_back(last);
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, last, &visited)) << p->failure();
    EXPECT_EQ(visited, expected);
    if (last == "room_victory") {
        ASSERT_NO_FATAL_FAILURE(home());
        EXPECT_EQ(missions::stat(burial_grounds::number, missions::cleared), 1);
        // From the sepulcher the way still comes into the flooded crypt by its marker; from the crypt's own start
        // point there is no later one to open.
        if (s.point == 1) expect_start_points_unlocked(burial_grounds::number);
    }
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Burial, BurialStart, ::testing::ValuesIn(starts), [](const auto& info) {
    return fmt::format("start{}_{}", info.param.point, journey::heroes[std::size_t(info.param.hero)]);
});

// Start point 2 sets him down in the flooded crypt's first hall, where the start's own retreat zone takes him
// home with what the run had found.
TEST_F(BurialFlow, ARunFromTheFloodedCryptStartsInItsFirstHallAndCanRetreat)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::reptile, 2));
    ASSERT_NE(the_hero(), nullptr);
    const rt::Instance* starter = rt::Class::find("grave_mid_starter2").first();
    ASSERT_NE(starter, nullptr);
    EXPECT_NEAR(the_hero()->x, starter->x, 32) << "set down at the start point";
    p->step(60);
    p->shot("start2");
    ASSERT_NO_FATAL_FAILURE(retreat_home());
    EXPECT_EQ(missions::stat(burial_grounds::number, missions::cleared), 0);
}

} // namespace
