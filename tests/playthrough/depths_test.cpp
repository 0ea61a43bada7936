// The descent crossed by the pilot from the ossuary stair by the hunter, the reptile, the werewolf and the
// sorceress: the knights' pit, the catacomb well and the vaults, the lift hall and the fire gallery, and down into
// the great arena, won and left by its way out to the dragon's approach.
#include "journey.hpp"
#include "mission.hpp"

#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"

#include <string>

namespace {

class Depths : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Depths, ThePilotCrossesTheDescentAndWinsTheArena)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_graveyard6", -1, 3));
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard6(false))) << p->failure();
    EXPECT_EQ(room(), "room_bone_dragon_intro");
    p->step(90); // the fade in
    ASSERT_NE(p->hero(), nullptr);
    p->shot("depths_crossed");
    RecordProperty("steps", p->steps_taken());
}

// Not yet the cowgirl nor the warlock: the great arena outlasts the fight's time with either.
INSTANTIATE_TEST_SUITE_P(Heroes, Depths, ::testing::Values(hub::hunter, hub::reptile, hub::werewolf, hub::sorceress),
                         journey::hero_name);

} // namespace
