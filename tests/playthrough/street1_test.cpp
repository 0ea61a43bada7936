// The first street of the drowned town as the pilot plays it, each fight fought, from its start to its way on: into
// the next part of the town where that room is built, else onto the exit's step.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

namespace {

class Street1Run : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Street1Run, CrossesTheFirstStreet)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_street1", -1, 4));
    route::Route way = mission::routes::street1(false);
    const bool next_built = static_cast<bool>(rt::Room::find("room_street2"));
    if (!next_built) way.back() = route::stand("the exit", {6912, 1696, 6976, 1744});
    const mission::Routes routes{{"room_street1", way}};
    const bool through = mission::play(*p, routes, "room_street2");
    if (next_built) {
        ASSERT_TRUE(through) << p->failure();
    } else {
        // Every goal reached, the last on the exit's step: only the room the exit leads to is missing.
        EXPECT_NE(p->failure().find("the route ended but the room does not change"), std::string::npos) << p->failure();
    }
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street1Run, ::testing::Values(hub::hunter, hub::werewolf));

} // namespace
