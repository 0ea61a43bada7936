// Mission 1 played through by the pilot: each hero from the first room to the victory screen.
#include "journey.hpp"
#include "mission.hpp"

#include "core/global_stats.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"

#include <fmt/format.h>

namespace {

using journey::Journey;

std::string missing()
{
    std::string out;
    for (const std::string& r : mission::missing_rooms()) out += " " + r;
    return out;
}

class EveryHero : public Journey, public ::testing::WithParamInterface<int> {};

TEST_P(EveryHero, FinishesTheMissionFromItsFirstRoomToTheHub)
{
    if (!missing().empty()) GTEST_SKIP() << "rooms of the mission not in the game yet:" << missing();
    ASSERT_NO_FATAL_FAILURE(new_game());
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    ASSERT_NO_FATAL_FAILURE(choose(GetParam()));
    ASSERT_NO_FATAL_FAILURE(to_map());
    ASSERT_NO_FATAL_FAILURE(start_mission(0));
    ASSERT_EQ(room(), "room_mansion1");
    ASSERT_TRUE(mission::play(*p, mission::mansion(false))) << p->failure();
    p->shot("victory");
    for (int i = 0; i < 40 && room() != "room_hub"; ++i) tap("enter", 60);
    ASSERT_EQ(room(), "room_hub");
    p->shot("home");
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_GE(g::mission_access[2], 1) << "the second mission is open in the saved file";
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

#ifdef MK_PLAYTHROUGH_SMALL
// The sanitizer build plays one hero's mission.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHero, ::testing::Values(hub::hunter));
#else
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHero,
                         ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf, hub::sorceress,
                                           hub::warlock));
#endif

} // namespace
