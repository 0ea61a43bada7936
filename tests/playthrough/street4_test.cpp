// The Subway Tunnel as the pilot plays it from its start, by the keys: with the hunter, a beast and a mage, each
// hiding from the ghost train in the refuges all along the tunnel and dropping onto the gorgon platform, whose
// fight starts; the beast first dies under the train and takes the pause menu's restart. The beast and the mage
// also go on through both arenas to the way on.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/town/ghost_train.hpp"
#include "content/town/levels/street4_gorgon_arena.hpp"
#include <algorithm>

#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"

namespace {

struct Crossing {
    int hero;
    bool everything;
    bool dies = false;
};

class Street4Run : public journey::Journey, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street4Run, HidesFromTheGhostTrainAllAlongTheTunnel)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(c.hero, "room_street4", -1, 4));
    if (c.dies) {
        // He stands between the rails on the first marked stretch until the train has come for him.
        ASSERT_TRUE(route::play(*p, {route::stand("on the first marked stretch", {730, 146, 770, 176})}))
            << p->failure();
        for (int i = 0; i < 400 && p->hero(); ++i) p->step();
        EXPECT_EQ(p->hero(), nullptr) << "the train passed him by";
        p->step(30);
        p->shot("street4_death");
        ASSERT_TRUE(flow::restart(*p)) << p->failure();
        EXPECT_EQ(p->room(), "room_street4");
    }
    // The tunnel's part of the way: every refuge, to the drop onto the gorgon platform, whose fight starts.
    const route::Route way = mission::routes::street4(false);
    const auto down = std::find_if(way.begin(), way.end(),
                                   [](const route::Goal& g) { return g.name == "down on the gorgon platform"; });
    ASSERT_NE(down, way.end());
    ASSERT_TRUE(route::play(*p, route::Route(way.begin(), down + 1))) << p->failure();
    const auto* arena = rt::first<street4_gorgon_arena>();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->active);
    p->shot("street4_gorgon_platform");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street4Run,
                         ::testing::Values(Crossing{hub::hunter, false}, Crossing{hub::werewolf, false, true},
                                           Crossing{hub::sorceress, false}));

} // namespace

namespace {

/// The whole way: the tunnel, the gorgon platform, the deep halls and the great hall, to the line beyond.
class Street4Way : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Street4Way, RunsTheSubwayTunnelToTheWayOn)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_street4", -1, 4));
    ASSERT_TRUE(route::play(*p, mission::routes::street4(false))) << p->failure();
    p->shot("street4_way_on");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street4Way, ::testing::Values(hub::werewolf, hub::sorceress));

} // namespace
