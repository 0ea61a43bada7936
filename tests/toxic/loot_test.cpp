// The Contamination Area's loot, room by room as the game loads them: the shops cost exactly what the missions
// hold, so the 21 numbered silver spots must add up to the mission's silver less its challenge rewards, each room
// must hold the spots of its place in the mission, and every chest must lie somewhere.
#include "loot_census.hpp"

#include <set>
#include <string>
#include <vector>

namespace {

class ToxicLoot : public fixture::LootCensus {};

TEST_F(ToxicLoot, TheTwentyOneSilverSpotsHoldExactly740SilverAndTheSixChestsLieInRoomOrder)
{
    const struct {
        const char* room;
        std::set<int> silver, chests;
    } rooms[] = {
        {"room_toxic1", {1, 2, 3, 4, 5}, {1, 2}},
        {"room_toxic2", {6, 7, 8}, {3}},
        {"room_slime_xl", {9, 10}, {4}},
        {"room_toxic3", {11, 12, 13, 14, 15, 16, 17}, {5, 6}},
        {"room_toxic4", {18, 19, 20}, {}},
        {"room_meta_intro", {21}, {}},
        {"room_meta", {}, {}},
    };
    std::vector<std::string> order;
    for (const auto& r : rooms) order.emplace_back(r.room);
    const fixture::Spots spots = count(2, order);
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        EXPECT_EQ(spots.silver_spots_of(r.room), r.silver);
        EXPECT_EQ(spots.chests_of(r.room), r.chests);
    }
    EXPECT_EQ(spots.doubled, 0) << "a spot number is used in two rooms";
    EXPECT_EQ(spots.silver_total(), 740);
    // The four challenges pay 40 each on top, and the shops are priced on the whole.
    EXPECT_EQ(spots.silver_total() + 4 * 40, missions::goal(2, missions::silver_goal));
    EXPECT_EQ(missions::goal(2, missions::chest_goal), 6);
}

} // namespace
