// The cemetery's dead, as a run that takes everything meets them from the mission map: the kill challenge of the
// Burial Grounds is the levels' totals added up with nothing to spare, so the way that takes everything through
// the cemetery fells at least every monster its level counts, whoever plays it.
#include "burial.hpp"
#include "mission.hpp"

#include "core/globals.hpp"

#include <fmt/format.h>

namespace {

class CemeteryKills : public burial_grounds::Run, public ::testing::WithParamInterface<int> {};

TEST_P(CemeteryKills, TheWayThatTakesEverythingFellsEveryMonsterTheLevelCounts)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    const double counted = g::level_kills, kills = g::monster_kill_count;
    ASSERT_GT(counted, 0) << "the level's kill total";
    mission::Routes routes = mission::burial(true);
    for (auto& [room, r] : routes) r = route::with_gold(std::move(r));
    // What still stands or sleeps as he goes through the way out, to say where a shortfall lies.
    std::string left;
    route::Route& way = routes.at("room_graveyard1");
    way.insert(way.end() - 1, journey::what_is_left(left));
    ASSERT_TRUE(mission::play(*p, routes, "room_graveyard2")) << p->failure();
    EXPECT_GE(g::monster_kill_count - kills, counted) << "left:" << left;
    RecordProperty("kills", fmt::format("{:.0f}", g::monster_kill_count - kills));
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
// The way through takes the sanitizer build too long.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CemeteryKills);
#else
// The hunter, whose way through is the longest, and the cowgirl, whose way is among the quickest.
INSTANTIATE_TEST_SUITE_P(Heroes, CemeteryKills, ::testing::Values(hub::hunter, hub::cowgirl), journey::hero_name);
#endif

} // namespace
