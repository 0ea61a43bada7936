// The Underground as the pilot plays it from its start, by the keys: down the street's stairwell to the lower
// platform, into car B, its fight on the move won, out at the high line and down into the concourse. The rest of
// the way (the concourse's gate, the shed, the viper pit, car C) is laid out in the route but not fitted yet.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

#include <algorithm>

namespace {

struct Crossing {
    int hero;
    bool everything;
};

class Street3Run : public journey::Journey, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street3Run, RidesTheFirstFightingCarToTheConcourse)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(c.hero, "room_street3", -1, 4));
    const route::Route way = route::with_gold(mission::routes::street3(c.everything));
    const auto fitted =
        std::find_if(way.begin(), way.end(), [](const route::Goal& g) { return g.name == "the concourse's west end"; });
    ASSERT_NE(fitted, way.end());
    ASSERT_TRUE(route::play(*p, route::Route(way.begin(), fitted))) << p->failure();
    EXPECT_EQ(p->room(), "room_street3");
    p->shot("street3_concourse");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street3Run, ::testing::Values(Crossing{hub::hunter, false}));

} // namespace
