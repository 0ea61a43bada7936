// The festering crypt crossed by the pilot from the well's top by each hero: the lever pair, the vault, the gallery's
// lifts, the boneguards, and the crypt road to the way out into the mausoleum's grounds.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

#include <string>

namespace {

class Crypt : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Crypt, ThePilotCrossesTheCryptToTheMausoleum)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_graveyard4", -1, 3));
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard4(false))) << p->failure();
    EXPECT_EQ(room(), "room_bone_hands");
    p->step(90); // the fade in
    ASSERT_NE(p->hero(), nullptr);
    EXPECT_LT(p->hero()->x, 200) << "he comes in on the mausoleum's west side";
    p->shot("crypt_crossed");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Crypt, journey::every_hero(), journey::hero_name);

} // namespace
