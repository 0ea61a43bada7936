// The Death Grips' mausoleum won by the pilot from the graveyard path by each hero: the
// hidden lever, the opening through the bridge, the hands broken one by one, and the far gate open.
#include "journey.hpp"
#include "mission.hpp"

#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"

#include <string>

namespace {

class Mausoleum : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Mausoleum, TheDeathGripsAreBrokenAndTheWayOnOpens)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_bone_hands", -1, 3));
    const double score = g::current_score;
    ASSERT_TRUE(route::play(*p, mission::routes::bone_hands(false))) << p->failure();
    p->shot("mausoleum_won");
    EXPECT_FALSE(rt::exists<bonehand_stationary>());
    EXPECT_EQ(g::current_score - score, 1000) << "four hands at 250";
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Mausoleum, journey::every_hero(), journey::hero_name);

} // namespace
