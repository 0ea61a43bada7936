// The end of the Burial Grounds as the pilot plays it: down through the cultists' pit to the bone dragon, its
// fight won by each hero, and the fade to the mission's victory.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

namespace {

using journey::Journey;

class BoneDragonRun : public Journey, public ::testing::WithParamInterface<int> {};

TEST_P(BoneDragonRun, IsReachedFromTheApproachAndBeatenAndTheMissionWon)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_bone_dragon_intro", -1, 3));
    const mission::Routes routes{{"room_bone_dragon_intro", mission::routes::bone_dragon_intro(false)},
                                 {"room_bone_dragon", mission::routes::bone_dragon(false)}};
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, "room_victory", &visited)) << p->failure();
    EXPECT_EQ(visited.front(), "room_bone_dragon_intro");
    p->shot("bone_dragon_victory");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, BoneDragonRun, journey::every_hero());

} // namespace
