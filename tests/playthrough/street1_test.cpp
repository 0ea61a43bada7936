// The first street of the drowned town as the pilot plays it, each fight fought, from its start to its way on.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

namespace {

class Street1Run : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Street1Run, CrossesTheFirstStreet)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_street1", -1, 4));
    const mission::Routes routes{{"room_street1", mission::routes::street1(false)}};
    ASSERT_TRUE(mission::play(*p, routes, "room_street2")) << p->failure();
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street1Run, ::testing::Values(hub::hunter));

} // namespace
