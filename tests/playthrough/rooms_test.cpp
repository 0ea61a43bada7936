// Each room of mission 1 crossed by the pilot on its own, from the room's start to the room that follows it:
// the runs of the whole mission in small pieces, each quick to repeat when a room changes.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

#include <tuple>
#include <vector>

namespace {

struct Crossing {
    const char* room;
    const char* next; // the room the route leads into
};

// The rooms whose routes the pilot finishes; a room joins this table when every hero crosses it.
const std::vector<Crossing> crossings = {
    {"room_mansion2", "room_frank_intro"},
};

class Room : public journey::Journey, public ::testing::WithParamInterface<std::tuple<Crossing, int>> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Room);

TEST_P(Room, IsCrossedByItsRouteIntoTheNext)
{
    const auto& [crossing, hero] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, crossing.room));
    const mission::Routes routes = mission::mansion(false);
    const auto it = routes.find(crossing.room);
    ASSERT_NE(it, routes.end()) << "a route for " << crossing.room;
    ASSERT_TRUE(route::play(*p, it->second)) << p->failure();
    for (int i = 0; i < 1800 && room() == crossing.room; ++i) p->step();
    EXPECT_EQ(room(), crossing.next);
    p->shot(std::string("into_") + crossing.next);
    RecordProperty("steps", p->steps_taken());
}

std::string name(const ::testing::TestParamInfo<std::tuple<Crossing, int>>& info)
{
    return std::string(std::get<0>(info.param).room) + "_" + journey::heroes[std::get<1>(info.param)];
}

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Mansion, Room,
                         ::testing::Combine(::testing::ValuesIn(crossings), ::testing::Values(hub::reptile)), name);
#else
INSTANTIATE_TEST_SUITE_P(Mansion, Room,
                         ::testing::Combine(::testing::ValuesIn(crossings),
                                            ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf,
                                                              hub::sorceress, hub::warlock)),
                         name);
#endif

} // namespace
