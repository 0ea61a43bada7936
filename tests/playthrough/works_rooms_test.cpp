// The Contamination Area's rooms crossed by the pilot on their own: the works' first level by a gunner, a beast
// and a mage, and a death among its acid and monsters with the restart at its checkpoint.
#include "journey.hpp"
#include "mission.hpp"

#include "core/game_controller.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>

namespace {

class Works : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    void into_works(int hero)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_toxic1"));
        g::current_mission = 2;
    }
};

TEST_P(Works, TheFirstLevelIsCrossedToItsExit)
{
    ASSERT_NO_FATAL_FAILURE(into_works(GetParam()));
    ASSERT_TRUE(route::play(*p, mission::routes::toxic1(false))) << p->failure();
    p->shot("toxic1_out");
    EXPECT_NE(room(), "room_toxic1") << "through the exit on the roofs";
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Works, ::testing::Values(hub::hunter, hub::werewolf, hub::reptile),
                         [](const auto& info) { return std::string(journey::heroes[std::size_t(info.param)]); });

class WorksFlow : public Works {};

TEST_F(WorksFlow, ADeathInTheYardRestartsAtTheCheckpoint)
{
    ASSERT_NO_FATAL_FAILURE(into_works(hub::hunter));
    ASSERT_TRUE(route::play(*p, {mission::routes::toxic1(false)[0], mission::routes::toxic1(false)[1],
                                 mission::routes::toxic1(false)[2], mission::routes::toxic1(false)[3]}))
        << p->failure();
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    EXPECT_EQ(room(), "room_toxic1");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_NEAR(the_hero()->x, 2240, 24) << "back at the pump house's checkpoint";
}

} // namespace
