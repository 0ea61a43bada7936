// The Burial Grounds' loot, room by room as the game loads them: the shops cost exactly what the missions hold,
// so the 23 numbered silver spots (coins and silver chests alike) must add up to the mission's silver less its
// challenge rewards, each room must hold the spots of its place in the mission, and every chest must lie
// somewhere.
#include "combat/score_ui.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "missions/mission_tables.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/world_fixture.hpp"

#include <map>
#include <set>
#include <string>

namespace {

class BurialLoot : public fixture::Yard {};

TEST_F(BurialLoot, TheTwentyThreeSilverSpotsHoldExactly840SilverAndTheEightChestsLieInRoomOrder)
{
    g::global_stats[core::first_loot_seen] = 1;
    score_numbers(); // the start-up's tables of what pickups are worth
    missions::mission_stats_reset();
    g::current_mission = 3;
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
    std::map<int, double> worth; // over the whole mission
    std::set<int> every_chest;
    int doubled = 0;
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        enter(r.room, 2);
        std::map<int, double> silver;
        std::set<int> chests;
        const auto spot = [&](int n, double v) {
            if (n <= 0) return;
            doubled += !worth.emplace(n, v).second;
            silver[n] = v;
        };
        rt::each<bonus_silver_4>([&](bonus_silver_4& s) { spot(s.spot_number, s.silver_plus); });
        rt::each<bonus_chest_silver_closed>(
            [&](bonus_chest_silver_closed& c) { spot(c.spot_number, c.silver_to_add); });
        rt::each<bonus_chest_silver_inactive>(
            [&](bonus_chest_silver_inactive& c) { spot(c.spot_number, c.silver_to_add); });
        rt::each<bonus_chest_item_closed>([&](bonus_chest_item_closed& c) { chests.insert(c.spot_number); });
        rt::each<bonus_chest_item_inactive>([&](bonus_chest_item_inactive& c) { chests.insert(c.spot_number); });
        EXPECT_EQ(silver, r.silver);
        EXPECT_EQ(chests, r.chests);
        every_chest.insert(chests.begin(), chests.end());
    }
    EXPECT_EQ(doubled, 0) << "a silver spot number is used twice";
    double total = 0;
    for (const auto& [n, v] : worth) total += v;
    EXPECT_EQ(worth.size(), 23u);
    EXPECT_EQ(total, 840);
    // The four challenges pay 40 each on top, and the shops are priced on the whole.
    EXPECT_EQ(total + 4 * 40, missions::goal(3, missions::silver_goal));
    EXPECT_EQ(every_chest, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(missions::goal(3, missions::chest_goal), 8);
}

} // namespace
