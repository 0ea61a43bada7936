// The Sewers as the pilot plays them from their start, by the keys: the lever chamber, the sluice master, the
// drain, the cells, the tentacle cistern and the pit's way out; with the hunter, a beast and a mage, the beast
// dying once in the cistern and taking the pause menu's restart.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/globals.hpp"
#include "hub/hub_stats.hpp"

#include <algorithm>

namespace {

struct Crossing {
    int hero;
    bool dies;
};

class Street5Run : public journey::Journey, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street5Run, CrossesTheSewers)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(c.hero, "room_street5", -1, 4));
    const route::Route way = route::with_gold(mission::routes::street5(false));
    if (c.dies) {
        // Into the cistern, its gate shut behind him, then a death and the restart: the sewers from their start.
        const auto in_cistern =
            std::find_if(way.begin(), way.end(), [](const route::Goal& g) { return g.name == "in the cistern"; });
        ASSERT_NE(in_cistern, way.end());
        ASSERT_TRUE(route::play(*p, route::Route(way.begin(), in_cistern + 1))) << p->failure();
        p->step(240);
        ASSERT_TRUE(flow::die(*p)) << p->failure();
        p->step(30);
        p->shot("street5_death");
        ASSERT_TRUE(flow::restart(*p)) << p->failure();
        EXPECT_EQ(p->room(), "room_street5");
    }
    ASSERT_TRUE(route::play(*p, way)) << p->failure();
    p->shot("street5_way_on");
    RecordProperty("steps", p->steps_taken());
    RecordProperty("score", static_cast<int>(g::current_score));
    RecordProperty("kills", static_cast<int>(g::current_kills));
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street5Run,
                         ::testing::Values(Crossing{hub::hunter, false}, Crossing{hub::werewolf, true},
                                           Crossing{hub::sorceress, false}));

} // namespace
