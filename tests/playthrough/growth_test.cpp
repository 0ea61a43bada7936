// The end of the Contamination Area as the pilot plays it: down the sump hall and the shaft to the growth,
// its fight won by every hero, and the victory that opens the third mission; and a quick-load
// in the middle of the fight, which takes it back to its start and is won all the same; and a death in the fight
// and a restart.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/toxic/meta/meta_arena.hpp"
#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"

#include <fmt/format.h>

namespace {

using journey::Journey;

class Growth : public Journey, public ::testing::WithParamInterface<int> {
protected:
    void into_approach(int hero)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_meta_intro"));
        g::current_mission = 2;
    }
};

TEST_P(Growth, IsReachedFromTheApproachAndBeatenAndTheThirdMissionOpens)
{
    ASSERT_NO_FATAL_FAILURE(into_approach(GetParam()));
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, mission::toxic(false), "room_victory", &visited)) << p->failure();
    EXPECT_EQ(visited.front(), "room_meta_intro");
    p->shot("growth_victory");
    EXPECT_GE(g::mission_access[3], 1) << "the third mission is open";
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Heroes, Growth, ::testing::Values(hub::werewolf));
#else
// Every hero: the gunners from range, the beasts and the mages at close quarters.
INSTANTIATE_TEST_SUITE_P(Heroes, Growth,
                         ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf, hub::sorceress,
                                           hub::warlock),
                         [](const auto& info) { return std::string(journey::heroes[std::size_t(info.param)]); });
#endif

TEST_F(Growth, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::reptile, "room_meta"));
    g::current_mission = 2;
    // Into the fight until the face has fallen once.
    ASSERT_TRUE(p->wait_until(
        "the fight's opening", [] { return !rt::exists<player_pause_marker>(); }, 400));
    const route::Route fight = mission::routes::meta(false);
    p->step(600);
    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    p->shot("quick_load_room_meta");
    EXPECT_EQ(room(), "room_meta");
    const meta_head* head = rt::first<meta_head>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->hp, head->hp_max);
    EXPECT_TRUE(rt::exists<meta_face>());
    ASSERT_TRUE(route::play(*p, fight)) << p->failure();
    EXPECT_EQ(room(), "room_victory");
}

TEST_F(Growth, ADeathInTheFightRestartsAtTheHallsCheckpointAndTheWayIsWonAgain)
{
    ASSERT_NO_FATAL_FAILURE(into_approach(hub::werewolf));
    const mission::Routes routes = mission::toxic(false);
    ASSERT_TRUE(route::play(*p, routes.at("room_meta_intro"))) << p->failure();
    for (int i = 0; i < 300 && room() == "room_meta_intro"; ++i) p->step();
    ASSERT_EQ(room(), "room_meta");
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    p->shot("restart_after_room_meta");
    EXPECT_EQ(room(), "room_meta_intro");
    ASSERT_TRUE(mission::play(*p, routes, "room_victory")) << p->failure();
}

} // namespace
