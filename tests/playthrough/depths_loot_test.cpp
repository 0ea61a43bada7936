// The Burial Grounds' second half taken by the pilot on the way through that takes everything: each room's
// silver spots, chests and finds are in the run's record as the room is left, what the spots held is the run's
// silver, and every monster the room yields has fallen on the way.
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
    std::vector<int> items;
    double score, kills; // what a full clear of the room yields, pickups taken (no score: a share of another's)
    bool clears = true;  // whether the way through already brings down and gathers all of that
    int hero = hub::hunter;
};

#ifndef MK_PLAYTHROUGH_SMALL
// The mausoleum's own route stops on the hillside; the walk goes on by its door.
route::Route bone_hands_and_out(bool everything)
{
    route::Route r = mission::routes::bone_hands(everything);
    r.push_back(route::door("graveh_door_exit"));
    return r;
}

const RoomLoot loot[] = {
    {"room_bone_hands", bone_hands_and_out, "room_graveyard5", {}, 1200, 4},
    // Out by the hell area, its map scroll taken. The crypt yields more than its totals ask (204 kills for 195);
    // the figure is all it holds. The cowgirl takes it: the chapel's and the crypt's elite vampires fly up and
    // blink away from a beast's claws for longer than a hunt lasts, and the hunter falls down the shaft going
    // for its silver.
    {"room_graveyard5", mission::routes::graveyard5, "room_graveyard6", {2}, 3100, 204, true, hub::cowgirl},
    {"room_graveyard6", mission::routes::graveyard6, "room_bone_dragon_intro", {}, 2010, 113},
    // The approach shares its figures with the dragon's pit, whose fight makes the rest: here only the skull the
    // cultists raise falls.
    {"room_bone_dragon_intro", mission::routes::bone_dragon_intro, "room_bone_dragon", {}, 0, 1},
};
#endif

class DepthsLoot : public journey::Journey, public ::testing::WithParamInterface<RoomLoot> {};

TEST_P(DepthsLoot, EachRoomYieldsItsLootAndItsMonsters)
{
    const RoomLoot& where = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(where.hero, where.room, -1, 3));
    const double score = g::total_score, kills = g::monster_kill_count;
    ASSERT_NO_FATAL_FAILURE(take_all(route::with_gold(where.route(true)), where.next));
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(journey::taken(run->mission_items_container), where.items);
    RecordProperty("score", static_cast<int>(g::total_score - score));
    RecordProperty("kills", static_cast<int>(g::monster_kill_count - kills));
    RecordProperty("steps", p->steps_taken());
    if (!where.clears) return;
    if (where.score > 0) {
        EXPECT_GE(g::total_score - score, where.score);
    }
    EXPECT_EQ(g::monster_kill_count - kills, where.kills) << "every monster of the room, none twice";
}

#ifdef MK_PLAYTHROUGH_SMALL
// The ways through take the sanitizer build too long.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DepthsLoot);
#else
INSTANTIATE_TEST_SUITE_P(Rooms, DepthsLoot, ::testing::ValuesIn(loot),
                         [](const auto& info) { return std::string(info.param.room + 5); });
#endif

} // namespace
