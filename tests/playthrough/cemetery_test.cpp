// The cemetery crossed by the pilot from its west gate with a hunter, a beast and a mage: the viper pen, the
// catacombs' first arena, the coffin room, and up onto the hilltop to its way out.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"
#include "world/exit_door.hpp"

#include <string>

namespace {

class Cemetery : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Cemetery, ThePilotCrossesTheCemeteryToItsWayOut)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_graveyard1", -1, 3));
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard1(false))) << p->failure();
    p->shot("cemetery_crossed");
    const auto* exit = rt::Class::find("grave1_door_exit").first();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(static_cast<const exit_door*>(exit)->active) << "the way out stands open";
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Cemetery, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress),
                         [](const auto& info) { return std::string(journey::heroes[info.param]); });

} // namespace
