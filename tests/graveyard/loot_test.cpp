// The Burial Grounds' loot, room by room as the game loads them: the shops cost exactly what the missions hold,
// so the 23 numbered silver spots (coins and silver chests alike) must add up to the mission's silver less its
// challenge rewards, each room must hold the spots of its place in the mission, and every chest must lie
// somewhere.
#include "loot_census.hpp"
#include "missions/mission.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class BurialLoot : public fixture::LootCensus {};

TEST_F(BurialLoot, TheTwentyThreeSilverSpotsHoldExactly840SilverAndTheEightChestsLieInRoomOrder)
{
    const struct {
        const char* room;
        std::map<int, double> silver; // spot -> what it holds
        std::set<int> chests;
    } rooms[] = {
        {"room_graveyard1", {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}, {6, 40}}, {1}},
        {"room_graveyard2", {{7, 40}, {8, 40}}, {}},
        {"room_baphometh_intro", {{9, 40}}, {}},
        {"room_baphometh", {}, {}},
        {"room_baphometh_elite", {}, {}},
        {"room_graveyard3", {{10, 40}, {11, 40}, {12, 40}}, {2, 3, 4, 5}},
        {"room_warlock_unlock", {}, {}},
        {"room_graveyard4", {{13, 40}, {14, 40}}, {6}},
        {"room_bone_hands", {{15, 20}}, {}},
        {"room_graveyard5", {{16, 20}, {17, 20}, {18, 20}, {19, 20}, {20, 20}}, {7}},
        {"room_graveyard6", {{21, 60}, {22, 60}}, {8}},
        {"room_bone_dragon_intro", {{23, 40}}, {}},
        {"room_bone_dragon", {}, {}},
    };
    std::vector<std::string> order;
    for (const auto& r : rooms) order.emplace_back(r.room);
    const fixture::Spots spots = count(3, order);
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        EXPECT_EQ(spots.silver_of(r.room), r.silver);
        EXPECT_EQ(spots.chests_of(r.room), r.chests);
    }
    EXPECT_EQ(spots.doubled, 0) << "a spot number is used twice";
    EXPECT_EQ(spots.silver.size(), 23u);
    EXPECT_EQ(spots.silver_total(), 840);
    // The four challenges pay 40 each on top, and the shops are priced on the whole.
    EXPECT_EQ(spots.silver_total() + 4 * 40, missions::goal(3, missions::silver_goal));
    EXPECT_EQ(spots.chests, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(missions::goal(3, missions::chest_goal), 8);
}

// Each room pays its row's kills and score when cleared (its totals tests show that), so the rows must add up to
// the challenges: the kills to exactly the challenge's 841, with no slack, and the score to at least its 17,700. A
// boss's approach shares its arena's row, and an elite arena aside of the way counts for nothing.
TEST_F(BurialLoot, TheRoomsFiguresAddUpToTheKillChallengeExactlyAndReachTheScoreChallenge)
{
    missions::mission_stats_reset(); // the goals as the game starts with them
    const missions::Mission* m = missions::mission(3);
    ASSERT_NE(m, nullptr);
    std::set<int> counted;
    double kills = 0, score = 0;
    for (const missions::MissionRoom& r : m->rooms) {
        if (r.aside || !counted.insert(r.name).second) continue;
        kills += r.kills;
        score += r.score;
    }
    EXPECT_EQ(kills, missions::goal(3, missions::kills_target));
    EXPECT_EQ(kills, 841);
    EXPECT_GE(score, missions::goal(3, missions::score_target));
}

} // namespace
