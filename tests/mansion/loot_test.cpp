// The Old Mansion's loot, room by room as the game loads them: the shops cost exactly what the missions hold, so
// the numbered silver spots must add up to the mission's silver and every chest must lie somewhere.
#include "loot_census.hpp"

#include <set>

namespace {

class MansionLoot : public fixture::LootCensus {};

TEST_F(MansionLoot, TheFourteenSilverSpotsHoldExactly540SilverAndTheNineChestsLieInTheLevels)
{
    const fixture::Spots spots = count(1);
    EXPECT_EQ(spots.doubled, 0) << "a spot number is used twice";
    EXPECT_EQ(spots.silver.size(), 14u);
    EXPECT_EQ(spots.silver.begin()->first, 1);
    EXPECT_EQ(spots.silver.rbegin()->first, 14);
    EXPECT_EQ(spots.silver_total(), 540);
    EXPECT_EQ(spots.chests, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The generator room's walk holds the seventh, between the halls' and the third floor's.
    EXPECT_EQ(spots.silver_spots_of("room_frank_intro"), std::set<int>{7});
    EXPECT_EQ(spots.silver_spots_of("room_mansion3"), (std::set<int>{8, 9, 10, 11, 12}));
}

} // namespace
