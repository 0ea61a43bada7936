// The Subway Tunnel as the pilot plays it, by the keys, from the underground's way out as the mission comes to it:
// every hero hides from the ghost train in the refuges all along the tunnel, drops onto the gorgon platform, wins
// its fight, goes down the strip's shaft into the deep halls and wins the great hall to the way on, the view on
// him all the while. A beast dies under the train and takes the pause menu's restart; a run that takes everything
// also goes through the pump works and the sealed concourse for their silver.
#include "arrival.hpp"
#include "pilot/flow.hpp"

#include "content/town/levels/street4_gorgon_arena.hpp"
#include "core/game_controller.hpp"
#include "hub/hub_stats.hpp"

#include <algorithm>

namespace {

constexpr int town = 4;

class Street4Run : public journey::Arrival {
protected:
    void arrive(int hero_index)
    {
        ASSERT_NO_FATAL_FAILURE(Arrival::arrive(hero_index, "room_street3", "street3_door_exit", "room_street4", town));
    }
    /// The route played with the view watched: no stretch of it leaves the hero out of sight.
    void play_watched(const route::Route& way)
    {
        flow::SceneLog scenes(*p);
        ASSERT_TRUE(route::play(*p, way)) << p->failure();
        for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
    }
};

class Street4Way : public Street4Run, public ::testing::WithParamInterface<int> {};

TEST_P(Street4Way, RunsTheSubwayTunnelToTheWayOn)
{
    ASSERT_NO_FATAL_FAILURE(arrive(GetParam()));
    ASSERT_NO_FATAL_FAILURE(play_watched(mission::routes::street4(false)));
    p->shot("street4_way_on");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street4Way, journey::every_hero(), journey::hero_name);

// He stands between the rails on the first marked stretch until the train has come for him. The restart sets him
// down at the tunnel's own brazier, where he came in, and he crosses the tunnel again to the gorgon platform, whose
// fight starts.
TEST_F(Street4Run, ADeathUnderTheGhostTrainRestartsTheTunnel)
{
    ASSERT_NO_FATAL_FAILURE(arrive(hub::werewolf));
    ASSERT_TRUE(route::play(*p, {route::stand("on the first marked stretch", {730, 146, 770, 176})})) << p->failure();
    for (int i = 0; i < 400 && p->hero(); ++i) p->step();
    EXPECT_EQ(p->hero(), nullptr) << "the train passed him by";
    p->step(30);
    p->shot("street4_death");
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    ASSERT_EQ(room(), "room_street4");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_LT(the_hero()->x, 100) << "back where he came in";
    const route::Route way = mission::routes::street4(false);
    const auto down = std::find_if(way.begin(), way.end(),
                                   [](const route::Goal& g) { return g.name == "down on the gorgon platform"; });
    ASSERT_NE(down, way.end());
    ASSERT_TRUE(route::play(*p, route::Route(way.begin(), down + 1))) << p->failure();
    const auto* arena = rt::first<street4_gorgon_arena>();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->active);
    RecordProperty("steps", p->steps_taken());
}

// Taking everything, he goes by the pump works for spot 18 and breaks through to the concourse for spot 17, and
// leaves by the way on with both, picking up the gold on the way as the whole mission does. What he scored and
// killed in the tunnel is the run's record of the room's clear.
TEST_F(Street4Run, TheRunThatTakesEverythingTakesBothSilverSpots)
{
    ASSERT_NO_FATAL_FAILURE(arrive(hub::hunter));
    const double score = g::total_score, kills = g::monster_kill_count;
    // As the whole mission plays it: the way to the door out, its gold taken on the way.
    route::Route way = mission::routes::street4(true);
    way.push_back(route::door("street4_door_exit"));
    way = route::with_gold(std::move(way));
    ASSERT_NO_FATAL_FAILURE(take_all(way, "room_train_intro"));
    RecordProperty("score", static_cast<int>(g::total_score - score));
    RecordProperty("kills", static_cast<int>(g::monster_kill_count - kills));
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(journey::taken(run->mission_silver_container), (std::vector<int>{17, 18}));
    RecordProperty("steps", p->steps_taken());
}

} // namespace
