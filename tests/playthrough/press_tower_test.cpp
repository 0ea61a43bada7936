// The works' press tower crossed by the pilot with every hero: up the shaft and through the press hall, the
// flying arena over the presses, the tower fought from top to bottom until its doors open, the cultist stream
// and out by the lowest hall into the way down to the growth.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

namespace {

class PressTower : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(PressTower, IsCrossedToItsWayOutWithEveryArenaFoughtOut)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_toxic4", -1, 2));
    ASSERT_TRUE(route::play(*p, mission::routes::toxic4(false))) << p->failure();
    EXPECT_EQ(room(), "room_meta_intro") << "out by the lowest hall";
    p->shot(std::string("toxic4_out_") + journey::heroes[std::size_t(GetParam())]);
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Heroes, PressTower, ::testing::Values(hub::hunter), journey::hero_name);
#else
INSTANTIATE_TEST_SUITE_P(Heroes, PressTower, journey::every_hero(), journey::hero_name);
#endif

} // namespace
