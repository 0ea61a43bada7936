// The festering crypt crossed by the pilot from the well's top with the hunter, the werewolf and the warlock: the lever
// pair, the vault, the gallery's lifts, the boneguards, and the crypt road to the way out into the mausoleum's grounds.
#include "journey.hpp"
#include "mission.hpp"

#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"

#include <string>

namespace {

class Crypt : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Crypt, ThePilotCrossesTheCryptToTheMausoleum)
{
    ASSERT_NO_FATAL_FAILURE(new_game());
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    ASSERT_NO_FATAL_FAILURE(choose(GetParam()));
    g::current_mission = 3;
    g::level_type = core::mission_level;
    g::hub_entry = 0;
    g::mid_start = {};
    h->room("room_graveyard4");
    h->steps(60);
    ASSERT_EQ(room(), "room_graveyard4");
    ASSERT_TRUE(route::play(*p, mission::routes::graveyard4(false))) << p->failure();
    EXPECT_EQ(room(), "room_bone_hands");
    p->shot("crypt_crossed");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Crypt, ::testing::Values(hub::hunter, hub::werewolf, hub::warlock),
                         [](const auto& info) { return std::string(journey::heroes[info.param]); });

} // namespace
