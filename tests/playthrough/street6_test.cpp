// The Screening Chamber as the pilot plays it from its start, by the keys, with the hunter, a beast and a mage:
// through the works, over both grate crossings as their grates open, and down into the final arena.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "hub/hub_stats.hpp"

namespace {

class Street6Run : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Street6Run, CrossesBothPitsIntoTheFinalArena)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_street6", -1, 4));
    const route::Route way = mission::routes::street6_to_arena();
    ASSERT_TRUE(route::play(*p, way)) << p->failure();
    p->shot("street6_arena");
    EXPECT_EQ(p->room(), "room_street6");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street6Run, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress));

} // namespace
