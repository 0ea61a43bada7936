// The sepulcher crossed by the pilot from its west graves with a beast: the cult's hall,
// the catacombs below it, and the hilltop arena, out into the festering crypt.
#include "journey.hpp"
#include "mission.hpp"

#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"

#include <string>

namespace {

class BurialHill : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(BurialHill, ThePilotCrossesTheSepulcherToItsWayOut)
{
    ASSERT_NO_FATAL_FAILURE(new_game());
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    ASSERT_NO_FATAL_FAILURE(choose(GetParam()));
    g::current_mission = 3;
    g::level_type = core::mission_level;
    g::hub_entry = 0;
    g::mid_start = {};
    h->room("room_graveyard3");
    h->steps(60);
    ASSERT_EQ(room(), "room_graveyard3");
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard3(false))) << p->failure();
    EXPECT_EQ(room(), "room_graveyard4");
    p->step(90); // the fade in
    p->shot("sepulcher_crossed");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, BurialHill, ::testing::Values(hub::werewolf),
                         [](const auto& info) { return std::string(journey::heroes[info.param]); });

} // namespace
