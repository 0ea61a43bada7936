// The Underground as the pilot plays it from its start, by the keys: down to the lower platform, the two fights
// on the move in cars B and C, the viper pit climbed into from its tunnel, and out by the last platform.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

namespace {

struct Crossing {
    int hero;
    bool everything;
};

class Street3Run : public journey::Journey, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street3Run, CrossesTheUnderground)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(c.hero, "room_street3", -1, 4));
    const route::Route way = route::with_gold(mission::routes::street3(c.everything));
    ASSERT_TRUE(route::play(*p, way)) << p->failure();
    p->shot("street3_way_on");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street3Run, ::testing::Values(Crossing{hub::hunter, false}));

} // namespace
