// The Contamination Area's loot, room by room as the game loads them: the shops cost exactly what the missions
// hold, so the 21 numbered silver spots must add up to the mission's silver less its challenge rewards, each room
// must hold the spots of its place in the mission, and every chest must lie somewhere.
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

class ToxicLoot : public fixture::Yard {};

TEST_F(ToxicLoot, TheTwentyOneSilverSpotsHoldExactly740SilverAndTheSixChestsLieInRoomOrder)
{
    g::global_stats[core::first_loot_seen] = 1;
    score_numbers(); // the start-up's tables of what pickups are worth
    missions::mission_stats_reset();
    g::current_mission = 2;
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
    std::map<int, double> worth; // spot number -> silver
    int doubled = 0;
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        enter(r.room, 2);
        std::set<int> silver, chests;
        rt::each<bonus_silver_4>([&](bonus_silver_4& s) {
            if (s.spot_number <= 0) return;
            doubled += !worth.emplace(s.spot_number, s.silver_plus).second;
            silver.insert(s.spot_number);
        });
        rt::each<bonus_chest_item_closed>([&](bonus_chest_item_closed& c) { chests.insert(c.spot_number); });
        rt::each<bonus_chest_item_inactive>([&](bonus_chest_item_inactive& c) { chests.insert(c.spot_number); });
        EXPECT_EQ(silver, r.silver);
        EXPECT_EQ(chests, r.chests);
    }
    EXPECT_EQ(doubled, 0) << "a silver spot number is used in two rooms";
    double total = 0;
    for (const auto& [n, v] : worth) total += v;
    EXPECT_EQ(total, 740);
    // The four challenges pay 40 each on top, and the shops are priced on the whole.
    EXPECT_EQ(total + 4 * 40, missions::goal(2, missions::silver_goal));
    EXPECT_EQ(missions::goal(2, missions::chest_goal), 6);
}

} // namespace
