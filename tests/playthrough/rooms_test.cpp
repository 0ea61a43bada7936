// Each room of mission 1 crossed by the pilot on its own, from the room's start to the room that follows it:
// the runs of the whole mission in small pieces, each quick to repeat when a room changes.
#include "journey.hpp"
#include "mission.hpp"

#include "combat/player.hpp"
#include "core/game_controller.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/navigator.hpp"
#include "pilot/terrain_map.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>

#include <string_view>
#include <tuple>
#include <vector>

namespace {

struct Crossing {
    const char* room;
    const char* next; // the room the route leads into
};

// The rooms whose routes the pilot finishes; a room joins this table when every hero crosses it.
const std::vector<Crossing> crossings = {
    {"room_mansion1", "room_mansion2"},         {"room_mansion2", "room_frank_intro"},
    {"room_frank_intro", "room_frank"},         {"room_frank", "room_mansion3"},
    {"room_mansion3", "room_mansion4"},         {"room_mansion4", "room_scientist_intro"},
    {"room_scientist_intro", "room_scientist"}, {"room_scientist", "room_victory"},
};

class Room : public journey::Journey, public ::testing::WithParamInterface<std::tuple<Crossing, int>> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Room);

TEST_P(Room, IsCrossedByItsRouteIntoTheNext)
{
    const auto& [crossing, hero] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, crossing.room));
    const mission::Routes routes = mission::mansion(false);
    const auto it = routes.find(crossing.room);
    ASSERT_NE(it, routes.end()) << "a route for " << crossing.room;
    ASSERT_TRUE(route::play(*p, it->second)) << p->failure();
    for (int i = 0; i < 1800 && room() == crossing.room; ++i) p->step();
    EXPECT_EQ(room(), crossing.next);
    p->shot(std::string("into_") + crossing.next);
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

// The way through that takes everything: the first room's four silver spots and its bait chest, each in the run's
// record as the room is left.
class Loot : public journey::Journey {};

TEST_F(Loot, TheEstateYieldsItsFourSilverSpotsAndTheBaitChest)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion1"));
    double coin = 0; // what the spots hold, read before they are taken
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { coin += s.silver_plus; });
    ASSERT_GT(coin, 0);
    const mission::Routes routes = mission::mansion(true);
    ASSERT_TRUE(route::play(*p, routes.at("room_mansion1"))) << p->failure();
    for (int i = 0; i < 1800 && room() == "room_mansion1"; ++i) p->step();
    EXPECT_EQ(room(), "room_mansion2");
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    const fixture::PlacedSpots spots = fixture::placed_spots("room_mansion1");
    EXPECT_EQ(spots.silver.size(), 4u);
    EXPECT_EQ(journey::taken(run->mission_silver_container), spots.silver);
    EXPECT_EQ(run->mission_silver, coin);
    EXPECT_EQ(journey::taken(run->mission_chest_container), spots.chests);
    EXPECT_EQ(run->mission_chests_found, static_cast<int>(spots.chests.size()));
    RecordProperty("steps", p->steps_taken());
}

// The garden's gold lies up on the glasshouse roof, the terraces and the oaks' boughs: a sharp player's find,
// but within the reach of a plain jump for every hero, gunners and mages as much as the beasts who leap.
TEST_F(Loot, EveryPieceOfTheGardensGoldIsWithinAPlainJumpsReach)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion1"));
    ASSERT_TRUE(route::play(*p, {route::strike("mansion1_wooden_cover1")})) << p->failure();
    p->options().fight = false;
    std::vector<std::string> out_of_reach;
    int pieces = 0;
    rt::each<bonus_score_01>([&](bonus_score_01& b) {
        if (b.y >= 592) return; // below the garden: the cellars'
        ++pieces;
        if (p->cost_to(b.box(), true) < 0) out_of_reach.push_back(fmt::format("{:.0f},{:.0f}", b.x, b.y));
    });
    EXPECT_GE(pieces, 10);
    EXPECT_EQ(out_of_reach, std::vector<std::string>{});
}

// The fourth floor's long hall hides its gold up on the musicians' gallery, the ballroom's dais and balcony and
// over the dead end east of the lift: each within a plain jump of the hall's floor.
TEST_F(Loot, EveryPieceOfTheLongHallsGoldIsWithinAPlainJumpsReach)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion4"));
    std::vector<std::string> out_of_reach;
    int pieces = 0;
    rt::each<bonus_score_01>([&](bonus_score_01& b) {
        if (b.y < 256 || b.y >= 432) return; // the hall's, between its ceiling and its floor
        ++pieces;
        if (p->cost_to(b.box(), true) < 0) out_of_reach.push_back(fmt::format("{:.0f},{:.0f}", b.x, b.y));
    });
    EXPECT_EQ(pieces, 10);
    EXPECT_EQ(out_of_reach, std::vector<std::string>{});
}

// The top floor's gold lies on the gallery's two high shelves, each with a step up to it from the floor. The
// hero comes up to it through the stairwell's locked door, so the ways are planned from where he comes in.
TEST_F(Loot, EveryPieceOfTheTopFloorsGoldIsWithinAPlainJumpsReach)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion4"));
    pilot::TerrainMap map;
    map.read_world();
    pilot::Navigator nav;
    nav.reset(map, pilot::Moves::of(*the_hero()));
    pilot::Body in = pilot::Body::of(*the_hero()); // at rest, as he stands on the upper floor
    in.x = 600, in.y = 176;                        // by the top floor's door
    in.real_x = in.x, in.real_y = in.y;
    std::vector<std::string> out_of_reach;
    int pieces = 0;
    rt::each<bonus_score_01>([&](bonus_score_01& b) {
        if (b.y >= 192) return; // below the top floor's floor
        ++pieces;
        if (!nav.plan(in, {"gold", b.box(), true}).found)
            out_of_reach.push_back(fmt::format("{:.0f},{:.0f}", b.x, b.y));
    });
    EXPECT_EQ(pieces, 5);
    EXPECT_EQ(out_of_reach, std::vector<std::string>{});
}

std::string name(const ::testing::TestParamInfo<std::tuple<Crossing, int>>& info)
{
    return std::string(std::get<0>(info.param).room) + "_" + journey::heroes[std::get<1>(info.param)];
}

#ifdef MK_PLAYTHROUGH_SMALL
// The third floor crossed whole takes the sanitizer build three and a half minutes: it is left to the full build,
// as the floor's other whole crossings below are.
std::vector<Crossing> small_crossings()
{
    std::vector<Crossing> small;
    for (const Crossing& c : crossings)
        if (std::string_view(c.room) != "room_mansion3") small.push_back(c);
    return small;
}
INSTANTIATE_TEST_SUITE_P(Mansion, Room,
                         ::testing::Combine(::testing::ValuesIn(small_crossings()), ::testing::Values(hub::reptile)),
                         name);
#else
INSTANTIATE_TEST_SUITE_P(Mansion, Room,
                         ::testing::Combine(::testing::ValuesIn(crossings),
                                            ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf,
                                                              hub::sorceress, hub::warlock)),
                         name);
#endif

} // namespace

// Each a whole crossing of the third floor: left to the full build, as the whole runs are.
#ifndef MK_PLAYTHROUGH_SMALL
namespace {

/// Whether the run has taken spot `n` (from 1) of one of the controller's loot records.
bool taken(const game_controller::Flags& spots, int n)
{
    return n >= 1 && static_cast<std::size_t>(n) <= spots.size() && spots[static_cast<std::size_t>(n - 1)] > 0;
}

// The third floor's detours: the attic's chest and roof, the great hall's side rooms, the library's niche and
// nook, the strongroom and the old stair, each spot of them in the run's record by the exit. The ladder hole west
// of the cellars' exit (at 506-528, 2576) is taken with them: a walk to a leap's foot ends on the leap's own
// pixel, not one short of it, from where the next plan led back the other way. The gallery's mage is woken and
// brought down before the leaps along the gallery, where his spell met the hero in the air and dropped him to the
// floor below. The reptile does not play it: the gallery's arena ends only when the mages on its balcony die, and
// she has no way up to them.
class ThirdFloorLoot : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(ThirdFloorLoot, GivesUpEverySilverSpotAndChestOnTheWayThroughIt)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_mansion3"));
    const mission::Routes routes = mission::mansion(true);
    ASSERT_TRUE(route::play(*p, routes.at("room_mansion3"))) << p->failure();
    const game_controller* c = core::level_controller();
    ASSERT_NE(c, nullptr);
    const fixture::PlacedSpots spots = fixture::placed_spots("room_mansion3");
    for (int spot : spots.silver) EXPECT_TRUE(taken(c->mission_silver_container, spot)) << "silver " << spot;
    for (int spot : spots.chests) EXPECT_TRUE(taken(c->mission_chest_container, spot)) << "chest " << spot;
    for (int i = 0; i < 1800 && room() == "room_mansion3"; ++i) p->step();
    EXPECT_EQ(room(), "room_mansion4");
}

INSTANTIATE_TEST_SUITE_P(Heroes, ThirdFloorLoot,
                         ::testing::Values(hub::hunter, hub::cowgirl, hub::sorceress, hub::werewolf, hub::warlock),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(journey::heroes[static_cast<std::size_t>(info.param)]);
                         });

} // namespace

namespace {

class SecondStart : public journey::Journey {};

// The mission's second start point puts the hero on the attic, cut off from the floor but by its door down
// to the landing: the route takes it, and the floor is crossed from there as from its usual start.
TEST_F(SecondStart, FromTheAtticTheThirdFloorIsCrossedIntoTheFourth)
{
    ASSERT_NO_FATAL_FAILURE(new_game());
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    ASSERT_NO_FATAL_FAILURE(choose(hub::werewolf));
    g::current_mission = 1;
    g::level_type = core::mission_level;
    g::hub_entry = 0;
    g::mid_start = rt::Class::find("mansion_mid_starter"); // as the start card's second point sets it
    h->room("room_mansion3");
    h->steps(60);
    ASSERT_EQ(room(), "room_mansion3");
    ASSERT_NE(the_hero(), nullptr);
    ASSERT_LT(the_hero()->y, 512) << "on the attic";
    p->shot("second_start");
    const mission::Routes routes = mission::mansion(false);
    ASSERT_TRUE(route::play(*p, routes.at("room_mansion3"))) << p->failure();
    for (int i = 0; i < 1800 && room() == "room_mansion3"; ++i) p->step();
    EXPECT_EQ(room(), "room_mansion4");
}

} // namespace
#endif
