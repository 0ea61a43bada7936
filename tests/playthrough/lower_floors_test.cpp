// The house's lower floors taken whole by the pilot: both silver spots behind the locked doors, the chest that
// comes out of hiding and, while the reptile is still to be won, her cage, her watch over the mutant arena and
// her rescue of the hero from the elite cacodemon, after which she is won.
#include "journey.hpp"
#include "mission.hpp"

#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "hub/hub_stats.hpp"

namespace {

class LowerFloors : public journey::Journey, public ::testing::WithParamInterface<bool> {};

TEST_P(LowerFloors, AreTakenWholeAndTheReptileIsWon)
{
    const bool reptile_locked = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion4", reptile_locked ? hub::reptile : -1));
    EXPECT_EQ(rt::Class::find("reptile_unlock0").first() != nullptr, reptile_locked)
        << "the cage waits only while the reptile is locked";
    const mission::Routes routes = mission::mansion(true);
    ASSERT_TRUE(route::play(*p, routes.at("room_mansion4"))) << p->failure();
    const game_controller* lc = core::level_controller();
    ASSERT_NE(lc, nullptr);
    // The controller keeps the run's loot until the mission ends.
    auto flag = [](const game_controller::Flags& f, int spot) {
        return f.size() >= std::size_t(spot) && f[std::size_t(spot) - 1] > 0;
    };
    EXPECT_TRUE(flag(lc->mission_silver_container, 13)) << "the shut room's silver";
    EXPECT_TRUE(flag(lc->mission_silver_container, 14)) << "the stairwell's silver";
    EXPECT_TRUE(flag(lc->mission_chest_container, 9)) << "the hidden chest";
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::reptile)], 1) << "the reptile is won";
    for (int i = 0; i < 1800 && room() == "room_mansion4"; ++i) p->step();
    EXPECT_EQ(room(), "room_scientist_intro");
    p->shot("into_room_scientist_intro");
    RecordProperty("steps", p->steps_taken());
}

std::string story(const ::testing::TestParamInfo<bool>& info) { return info.param ? "StillLocked" : "AlreadyWon"; }

#ifdef MK_PLAYTHROUGH_SMALL
// The sanitizer build plays the run with the whole story.
INSTANTIATE_TEST_SUITE_P(Reptile, LowerFloors, ::testing::Values(true), story);
#else
INSTANTIATE_TEST_SUITE_P(Reptile, LowerFloors, ::testing::Values(true, false), story);
#endif

} // namespace
