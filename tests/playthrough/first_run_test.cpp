// A first run from an empty save folder, played by the keys from the logos to the first room of the mission.
#include "journey.hpp"

#include "core/global_stats.hpp"
#include "hub/hub_stats.hpp"

namespace {

using journey::Journey;

TEST_F(Journey, FromAnEmptySaveFolderThroughTheMenusAndTheHubToTheMissionsFirstRoom)
{
    if (!rt::Room::find("room_mansion1")) GTEST_SKIP() << "the mission's first room is not in the game yet";
    ASSERT_NO_FATAL_FAILURE(new_game());
    EXPECT_FALSE(g::character) << "a new slot opens on the hero choice";
    ASSERT_NO_FATAL_FAILURE(choose(hub::hunter));
    ASSERT_NO_FATAL_FAILURE(to_map());
    ASSERT_NO_FATAL_FAILURE(start_mission(0));
    EXPECT_EQ(room(), "room_mansion1");
    EXPECT_EQ(g::current_mission, 1);
    EXPECT_EQ(g::level_type, core::mission_level);
    ASSERT_NE(the_hero(), nullptr);
    p->shot("mansion1_start");
}

} // namespace
