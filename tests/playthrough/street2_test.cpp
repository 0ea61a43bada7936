// The Broken Bridge as the pilot plays it from its start, by the keys: with a beast and a mage, the
// pit, the drawbridge, the bridge arena and the ambush, through to the way on, each dying once out on the bridge
// and taking the pause menu's restart; the run that takes everything also takes spots 8 and 9.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"

#include <algorithm>

namespace {

struct Crossing {
    int hero;
    bool everything;
};

class Street2Run : public journey::Journey, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street2Run, CrossesTheBrokenBridge)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(c.hero, "room_street2", -1, 4));
    const route::Route way = route::with_gold(mission::routes::street2(c.everything));
    if (!c.everything) {
        // Out onto the span, the arena shut, then a death and the restart: the room from its start again.
        const auto on_span =
            std::find_if(way.begin(), way.end(), [](const route::Goal& g) { return g.name == "out on the span"; });
        ASSERT_NE(on_span, way.end());
        ASSERT_TRUE(route::play(*p, route::Route(way.begin(), on_span + 1))) << p->failure();
        p->step(240);
        ASSERT_TRUE(flow::die(*p)) << p->failure();
        p->step(30);
        p->shot("street2_death");
        ASSERT_TRUE(flow::restart(*p)) << p->failure();
        EXPECT_EQ(p->room(), "room_street2");
    }
    ASSERT_TRUE(route::play(*p, way)) << p->failure();
    p->shot(c.everything ? "street2_everything" : "street2_way_on");
    RecordProperty("steps", p->steps_taken());
    if (!c.everything) return;
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    for (int spot : {8, 9}) EXPECT_GT(run->mission_silver_container.at(static_cast<std::size_t>(spot - 1)), 0) << spot;
}

// The hunter is not among them yet: his crossing of the bridge arena is not steady (its last stage's heretics and
// mines hold him for good in some runs).
INSTANTIATE_TEST_SUITE_P(Heroes, Street2Run,
                         ::testing::Values(Crossing{hub::werewolf, false}, Crossing{hub::sorceress, false},
                                           Crossing{hub::werewolf, true}));

} // namespace
