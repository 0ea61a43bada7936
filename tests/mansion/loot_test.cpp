// The Old Mansion's loot, room by room as the game loads them: the shops cost exactly what the missions hold, so
// the numbered silver spots must add up to the mission's silver and every chest must lie somewhere.
#include "combat/score_ui.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/world_fixture.hpp"

#include <map>
#include <set>
#include <string>

namespace {

class MansionLoot : public fixture::Yard {};

TEST_F(MansionLoot, TheFourteenSilverSpotsHoldExactly540SilverAndTheNineChestsLieInTheLevels)
{
    g::global_stats[core::first_loot_seen] = 1;
    score_numbers();              // the start-up's tables of what pickups are worth
    std::map<int, double> silver; // spot number -> worth
    std::set<int> chests;
    std::map<std::string, std::set<int>> spots_in; // room -> the silver spots it holds
    int doubled = 0;
    for (const char* room : {"room_mansion1", "room_mansion2", "room_frank_intro", "room_frank", "room_frank_elite",
                             "room_mansion3", "room_mansion4", "room_scientist_intro", "room_scientist"}) {
        SCOPED_TRACE(room);
        enter(room, 2);
        rt::each<bonus_silver_4>([&](bonus_silver_4& s) {
            if (s.spot_number <= 0) return;
            doubled += !silver.emplace(s.spot_number, s.silver_plus).second;
            spots_in[room].insert(s.spot_number);
        });
        rt::each<bonus_chest_item_closed>(
            [&](bonus_chest_item_closed& c) { doubled += !chests.insert(c.spot_number).second; });
        rt::each<bonus_chest_item_inactive>(
            [&](bonus_chest_item_inactive& c) { doubled += !chests.insert(c.spot_number).second; });
    }
    EXPECT_EQ(doubled, 0) << "a spot number is used twice";
    double worth = 0;
    for (const auto& [n, v] : silver) worth += v;
    EXPECT_EQ(silver.size(), 14u);
    EXPECT_EQ(silver.begin()->first, 1);
    EXPECT_EQ(silver.rbegin()->first, 14);
    EXPECT_EQ(worth, 540);
    EXPECT_EQ(chests, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The generator room's walk holds the seventh, between the halls' and the third floor's.
    EXPECT_EQ(spots_in["room_frank_intro"], std::set<int>{7});
    EXPECT_EQ(spots_in["room_mansion3"], (std::set<int>{8, 9, 10, 11, 12}));
}

} // namespace
