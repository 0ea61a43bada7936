// The cemetery crossed by the pilot from its west gate with a hunter, a beast and a mage: the viper pen, the
// catacombs' first arena, the coffin room, and up onto the hilltop and out to the chapel.
#include "journey.hpp"
#include "mission.hpp"

#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"

#include <string>

namespace {

class Cemetery : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Cemetery, ThePilotCrossesTheCemeteryIntoTheChapel)
{
    ASSERT_NO_FATAL_FAILURE(new_game());
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    ASSERT_NO_FATAL_FAILURE(choose(GetParam()));
    g::current_mission = 3;
    g::level_type = core::mission_level;
    g::hub_entry = 0;
    g::mid_start = {};
    h->room("room_graveyard1");
    h->steps(60);
    ASSERT_EQ(room(), "room_graveyard1");
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard1(false))) << p->failure();
    for (int i = 0; i < 600 && room() == "room_graveyard1"; ++i) p->step();
    EXPECT_EQ(room(), "room_graveyard2") << "the way out leads on to the chapel";
    p->shot("into_graveyard2");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Cemetery, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress),
                         [](const auto& info) { return std::string(journey::heroes[info.param]); });

} // namespace
