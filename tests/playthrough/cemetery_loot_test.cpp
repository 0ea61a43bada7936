// The Burial Grounds' first two levels' loot taken by the pilot on the way through that takes everything: each
// room's silver spots and chests are in the run's record as the room is left, and what the spots held is the
// run's silver.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"
#include "world/gold_pickups.hpp"

#include <vector>

namespace {

struct RoomLoot {
    const char* room;
    route::Route (*route)(bool everything);
    const char* next;
    std::vector<int> silver, chests;
};

#ifndef MK_PLAYTHROUGH_SMALL
const RoomLoot loot[] = {
    {"room_graveyard1", mission::routes::graveyard1, "room_graveyard2", {1, 2, 3, 4, 5, 6}, {1}},
    {"room_graveyard2", mission::routes::graveyard2, "room_baphometh_intro", {7, 8}, {}},
};
#endif

class CemeteryLoot : public journey::Journey, public ::testing::WithParamInterface<RoomLoot> {};

TEST_P(CemeteryLoot, EachRoomYieldsItsSilverSpotsAndChests)
{
    const RoomLoot& where = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, where.room, -1, 3));
    int spots = 0;
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { spots += s.spot_number > 0 ? 1 : 0; });
    EXPECT_EQ(spots, static_cast<int>(where.silver.size())) << "every coin of the room is a numbered spot";
    ASSERT_NO_FATAL_FAILURE(take_all(where.route(true), where.next, where.silver, where.chests));
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
// The ways through take the sanitizer build too long.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CemeteryLoot);
#else
INSTANTIATE_TEST_SUITE_P(Rooms, CemeteryLoot, ::testing::ValuesIn(loot),
                         [](const auto& info) { return std::string(info.param.room + 5); });
#endif

} // namespace
