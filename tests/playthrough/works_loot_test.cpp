// The Contamination Area's loot taken room by room by the pilot on the way through that takes everything: each
// room's silver spots and chests are in the run's record as the room is left, and what the spots held is the
// run's silver.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

struct RoomLoot {
    const char* room;
    const char* next;
};

const std::vector<RoomLoot> loot = {
    {"room_toxic1", "room_toxic2"}, {"room_toxic2", "room_slime_xl"},   {"room_slime_xl", "room_toxic3"},
    {"room_toxic3", "room_toxic4"}, {"room_toxic4", "room_meta_intro"}, {"room_meta_intro", "room_meta"},
};

class WorksLoot : public journey::Journey, public ::testing::WithParamInterface<std::tuple<RoomLoot, int>> {};

TEST_P(WorksLoot, EachRoomYieldsItsSilverSpotsAndChests)
{
    const auto& [where, hero] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, where.room, hub::cowgirl, 2));
    ASSERT_NO_FATAL_FAILURE(take_all(mission::toxic(true).at(where.room), where.next));
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
// The ways through take the sanitizer build too long: there the loot is counted from the room data alone.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WorksLoot);
#else
std::string name(const ::testing::TestParamInfo<std::tuple<RoomLoot, int>>& info)
{
    return std::string(std::get<0>(info.param).room + 5) + "_" + journey::heroes[std::size_t(std::get<1>(info.param))];
}

// Every room's loot, taken by the way through.
INSTANTIATE_TEST_SUITE_P(Rooms, WorksLoot,
                         ::testing::Combine(::testing::ValuesIn(loot), ::testing::Values(hub::hunter)), name);
#endif

} // namespace
