// The Burial Grounds from room to room: every way out of every room the game holds, taken, leads to the room the
// mission's order puts next and sets the hero down on a floor inside the view. A way out towards a room that is
// not built yet leads nowhere and keeps the hero; once that room is there, it must lead into it.
#include "ways_out.hpp"

#include "hub/hub_stats.hpp"
#include "missions/mission.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Way {
    const char* room;
    const char* door; // the class of its way out
    const char* into; // the room it leads into
    bool warlock_locked = false;
};

// The boss arenas' ends (the dragon's pit into the victory) are no doors: the whole runs take those.
const Way ways[] = {
    {"room_graveyard1", "grave1_door_exit", "room_graveyard2"},
    {"room_graveyard2", "grave_door_exit2", "room_baphometh_intro"},
    {"room_baphometh_intro", "graveb_door_arena", "room_baphometh"},
    {"room_baphometh_intro", "graveb_door_elite", "room_baphometh_elite"},
    {"room_baphometh", "grave_door_exitb", "room_warlock_unlock", true},
    {"room_baphometh", "grave_door_exitb", "room_graveyard3"},
    {"room_baphometh_elite", "grave_door_exitb", "room_graveyard3", true},
    {"room_warlock_unlock", "warlock_unlock_door_exit", "room_graveyard3"},
    {"room_graveyard3", "grave3_door_exit", "room_graveyard4"},
    {"room_graveyard4", "grave35_door_exit", "room_bone_hands"},
    {"room_bone_hands", "graveh_door_exit", "room_graveyard5"},
    {"room_graveyard5", "grave4_door_exit", "room_graveyard6"},
    {"room_graveyard5", "hell_portal_door2", "room_graveyard6"}, // the hell area's own way out
    {"room_graveyard6", "grave_door_exit2", "room_bone_dragon_intro"},
    {"room_bone_dragon_intro", "graved_exit", "room_bone_dragon"},
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.room << " by " << w.door << " to " << w.into; }

bool built(const char* room) { return static_cast<bool>(rt::Room::find(room)); }

class BurialWays : public ways::Taken, public ::testing::WithParamInterface<Way> {};

// The table above is the mission's own order: each room's way out leads to the room that follows it there, the
// aside rooms' to the room after the one they branch from, and every room of the mission has its row.
TEST(BurialOrder, EveryRoomOfTheMissionHasItsWayOnAndTheWaysFollowTheMissionsOrder)
{
    const missions::Mission* burial = missions::mission(3);
    ASSERT_NE(burial, nullptr);
    ASSERT_TRUE(burial->walked);
    std::vector<std::string> walk;
    for (const missions::MissionRoom& r : burial->rooms) {
        if (!r.aside) walk.emplace_back(r.room);
        if (std::string_view(r.room) == "room_bone_dragon") continue;
        EXPECT_TRUE(
            std::any_of(std::begin(ways), std::end(ways), [&](const Way& w) { return w.room == std::string(r.room); }))
            << r.room << " has no way on";
    }
    for (const Way& w : ways) {
        const auto at = std::find(walk.begin(), walk.end(), w.room);
        if (at == walk.end() || w.warlock_locked || std::string_view(w.door) == "graveb_door_elite") continue;
        ASSERT_NE(at + 1, walk.end()) << w.room;
        EXPECT_EQ(*(at + 1), w.into) << w.room << " leads on out of the order";
    }
}

// Each way out of a built room, opened and taken with Up: into the room it names, the hero on his feet on a floor
// and within the view bounds he arrives in; towards a room still missing, nowhere, the hero kept.
TEST_P(BurialWays, LeadIntoTheNextRoomOntoAFloor)
{
    const Way& w = GetParam();
    if (!built(w.room)) GTEST_SKIP() << w.room << " is not built yet";
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, w.room, w.warlock_locked ? hub::warlock : -1, 3));
    ASSERT_NO_FATAL_FAILURE(take(w.door, w.into, [&](const rt::Instance& o) {
        return std::any_of(std::begin(ways), std::end(ways), [&](const Way& v) {
            return v.room == std::string(w.room) && o.is(rt::Class::find(v.door));
        });
    }));
}

INSTANTIATE_TEST_SUITE_P(Burial, BurialWays, ::testing::ValuesIn(ways), [](const auto& info) {
    return std::string(info.param.room).substr(5) + "_to_" + std::string(info.param.into).substr(5) +
           (info.param.warlock_locked ? "_warlock_locked" : "") +
           (std::string_view(info.param.door).starts_with("hell") ? "_from_hell" : "");
});

} // namespace
