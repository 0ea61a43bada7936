// The sepulcher crossed by the pilot from its west graves with each hero: the cult's hall,
// the catacombs below it, and the hilltop arena, out into the festering crypt; and from the mission's first start.
#include "journey.hpp"
#include "mission.hpp"

#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"

#include <string>

namespace {

class BurialHill : public journey::Journey, public ::testing::WithParamInterface<int> {};
class BurialHillFromTheDeepCrypt : public journey::Journey {};

TEST_P(BurialHill, ThePilotCrossesTheSepulcherToItsWayOut)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_graveyard3", -1, 3));
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard3(false))) << p->failure();
    EXPECT_EQ(room(), "room_graveyard4");
    p->step(90); // the fade in
    p->shot("sepulcher_crossed");
    RecordProperty("steps", p->steps_taken());
}

// The mission's first start puts him in the deep crypt under the hill, its low way east already open.
TEST_F(BurialHillFromTheDeepCrypt, ThePilotGoesFromTheFirstStartToTheWayOut)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::werewolf, "room_graveyard3", -1, 3, "grave_mid_starter1"));
    const player* hero = the_hero();
    EXPECT_GT(hero->y, 1296) << "the start is in the deep crypt";
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard3_from_start1())) << p->failure();
    EXPECT_EQ(room(), "room_graveyard4");
    p->step(90);
    p->shot("sepulcher_crossed_from_start1");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, BurialHill, journey::every_hero(), journey::hero_name);

} // namespace
