// The Ghost Town from room to room: every way out of every room the game holds, taken, leads to the room the
// mission's order puts next and sets the hero down on a floor inside the view; the elite's dark alley, aside of
// the way, leads on to the underground. A way out towards a room that is not built yet leads nowhere and keeps
// the hero; once that room is there, it must lead into it.
#include "ways_out.hpp"

#include "hub/hub_stats.hpp"
#include "missions/mission.hpp"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Way {
    const char* room;
    const char* door; // the class of its way out; none where a scene takes the hero on (the whole runs take those)
    const char* into; // the room it leads into
};

const Way ways[] = {
    {"room_street1", "street1_door_exit", "room_street2"},
    {"room_street2", "street2_door_exit", "room_creature_intro"},
    {"room_creature_intro", "creature_intro_door_exit", "room_creature"},
    {"room_creature_intro", "door_exit1", "room_creature_elite"}, // opened by the lamp ritual
    {"room_creature", "creature_door_exit", "room_street3"},
    {"room_creature_elite", "creature_elite_door_exit", "room_street3"},
    {"room_street3", "street3_door_exit", "room_street4"},
    {"room_street4", "street4_door_exit", "room_train_intro"},
    {"room_train_intro", nullptr, "room_train"}, // the train pulls in and takes him into its car
    {"room_train", "streett_door_exit", "room_street5"},
    {"room_street5", "street5_door_exit", "room_street6"},
    {"room_street5", "hell_portal_door2", "room_street6"}, // the hell area's own way out
    {"room_street6", "street_door_exit", "room_kraken_intro"},
    {"room_kraken_intro", nullptr, "room_kraken"}, // he is walked out onto the far quay
};

void PrintTo(const Way& w, std::ostream* os)
{
    *os << w.room << " by " << (w.door ? w.door : "a scene") << " to " << w.into;
}

/// The rows whose way on is a door.
std::vector<Way> doors()
{
    std::vector<Way> out;
    std::copy_if(std::begin(ways), std::end(ways), std::back_inserter(out), [](const Way& w) { return w.door; });
    return out;
}

bool built(const char* room) { return static_cast<bool>(rt::Room::find(room)); }

// The table above is the mission's own order: each room's way out leads to the room that follows it there, the
// elite's alley to the room after the arena it stands for, and every built room but the last has its row.
TEST(TownOrder, EveryRoomOfTheMissionHasItsWayOnAndTheWaysFollowTheMissionsOrder)
{
    const missions::Mission* town = missions::mission(4);
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(town->walked);
    std::vector<std::string> walk;
    for (const missions::MissionRoom& r : town->rooms) {
        if (!r.aside) walk.emplace_back(r.room);
        if (std::string_view(r.room) == "room_kraken" || !built(r.room)) continue;
        EXPECT_TRUE(
            std::any_of(std::begin(ways), std::end(ways), [&](const Way& w) { return w.room == std::string(r.room); }))
            << r.room << " has no way on";
    }
    EXPECT_EQ(walk.back(), "room_kraken") << "the kraken's arena ends the way";
    for (const Way& w : ways) {
        std::string from = w.room;
        if (from == "room_creature_elite") from = "room_creature";
        const auto at = std::find(walk.begin(), walk.end(), from);
        ASSERT_NE(at, walk.end()) << w.room << " is not on the way";
        if (w.door && std::string_view(w.door) == "door_exit1") continue; // the ritual's way aside
        ASSERT_NE(at + 1, walk.end()) << w.room;
        EXPECT_EQ(*(at + 1), w.into) << w.room << " leads on out of the order";
    }
}

class TownWays : public ways::Taken, public ::testing::WithParamInterface<Way> {};

// Each way out of a built room, opened and taken with Up: into the room it leads to, the hero on his feet on a
// floor and within the view bounds he arrives in; towards a room still missing, nowhere, the hero kept.
TEST_P(TownWays, LeadIntoTheNextRoomOntoAFloor)
{
    const Way& w = GetParam();
    if (!built(w.room)) GTEST_SKIP() << w.room << " is not built yet";
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, w.room, -1, 4));
    ASSERT_NO_FATAL_FAILURE(take(w.door, w.into, [&](const rt::Instance& o) {
        return std::any_of(std::begin(ways), std::end(ways), [&](const Way& v) {
            return v.room == std::string(w.room) && v.door && o.is(rt::Class::find(v.door));
        });
    }));
}

INSTANTIATE_TEST_SUITE_P(Town, TownWays, ::testing::ValuesIn(doors()), [](const auto& info) {
    return std::string(info.param.room).substr(5) + "_to_" + std::string(info.param.into).substr(5) +
           (std::string_view(info.param.door).starts_with("hell") ? "_from_hell" : "");
});

} // namespace
