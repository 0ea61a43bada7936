// The Burial Grounds' loot and dead, room by room, taken by the pilot on the way through that takes everything:
// each room's silver spots and chests (and the Overseer's soul in the enhanced chapel) are in the run's record as
// the room is left, what the spots held is the run's silver, and every monster its level counts has fallen.
#include "journey.hpp"
#include "mission.hpp"

#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "core/artifact_ids.hpp"
#include "core/globals.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_stats.hpp"
#include "hub/inventories.hpp"
#include "world/collectibles.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>

#include <vector>

namespace {

struct RoomLoot {
    const char* room;
    route::Route (*route)(bool everything);
    const char* next;
    int kills;                   // what this room adds to the mission's kills
    int still_locked = -1;       // the hero the room frees
    bool candles = false;        // he carries the four Ritual Candles
    std::vector<int> items = {}; // the collectibles the run holds as it leaves
};

#ifndef MK_PLAYTHROUGH_SMALL
// The levels' kill totals: the Overseer's catacombs and chapel are one level of 3 (the two knights and the
// Overseer), and the warlock's sepulchre is part of the sepulcher's level and has no monster of its own. The
// sepulcher itself is not here yet: its way that takes everything goes no further than the plain way's.
const RoomLoot loot[] = {
    {"room_graveyard1", mission::routes::graveyard1, "room_graveyard2", 244},
    {"room_graveyard2", mission::routes::graveyard2, "room_baphometh_intro", 62},
    {"room_baphometh_intro", mission::routes::baphometh_intro, "room_baphometh_elite", 2, -1, true},
    {"room_baphometh_elite", mission::routes::baphometh_elite, "room_graveyard3", 1, -1, false, {3}},
    {"room_warlock_unlock", mission::routes::warlock_unlock, "room_graveyard3", 0, hub::warlock},
    {"room_graveyard3", mission::routes::graveyard3, "room_graveyard4", 188},
    {"room_graveyard4", mission::routes::graveyard4, "room_bone_hands", 28},
};
#endif

class CemeteryLoot : public journey::Journey, public ::testing::WithParamInterface<RoomLoot> {};

TEST_P(CemeteryLoot, EachRoomYieldsItsSilverSpotsChestsAndDead)
{
    const RoomLoot& where = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, where.room, where.still_locked, 3));
    if (where.candles) {
        core::Row& pack = g::inventory[static_cast<std::size_t>(hub::hero_index(g::character))];
        ASSERT_GE(pack.size(), 4u);
        for (int i = 0; i < art::key_item_copies; ++i) pack[static_cast<std::size_t>(i)] = art::ritual_candle + i;
        hub::character_inventory_assign();
        h->room(where.room);
        h->steps(60);
    }
    int spots = 0;
    rt::each<bonus_silver_4>([&](bonus_silver_4& s) { spots += s.spot_number > 0 ? 1 : 0; });
    EXPECT_EQ(spots, static_cast<int>(fixture::placed_spots(where.room).silver.size()))
        << "every coin of the room is a numbered spot";
    const double score = g::total_score, kills = g::monster_kill_count;
    // What still stands or sleeps as he goes through the way out, to say where a shortfall lies.
    std::string left;
    route::Route way = route::with_gold(where.route(true));
    way.insert(way.end() - 1, journey::what_is_left(left));
    ASSERT_NO_FATAL_FAILURE(take_all(way, where.next));
    // The coffins and the arenas' waves send more while they stand, so a slower hand can count a few more.
    EXPECT_GE(g::monster_kill_count - kills, where.kills) << "every monster the level counts has fallen; left:" << left;
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(journey::taken(run->mission_items_container), where.items) << "the soul, and nothing else";
    RecordProperty("score", fmt::format("{:.0f}", g::total_score - score));
    RecordProperty("kills", fmt::format("{:.0f}", g::monster_kill_count - kills));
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
