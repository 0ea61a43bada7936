// The house's lower floors taken whole by the pilot: both silver spots behind the locked doors, the chest that
// comes out of hiding, and the reptile freed from her cage, who comes back to end the elite cacodemon and is won.
#include "journey.hpp"
#include "mission.hpp"

#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "hub/hub_stats.hpp"

namespace {

class LowerFloors : public journey::Journey {};

TEST_F(LowerFloors, AreTakenWholeAndTheReptileIsWon)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_mansion4", hub::reptile));
    ASSERT_TRUE(rt::Class::find("reptile_unlock0").first()) << "the cage waits while the reptile is locked";
    const mission::Routes routes = mission::mansion(true);
    ASSERT_TRUE(route::play(*p, routes.at("room_mansion4"))) << p->failure();
    const game_controller* lc = core::level_controller();
    ASSERT_NE(lc, nullptr);
    // Read before the room changes: the controller keeps the run's loot until the mission ends.
    auto flag = [](const game_controller::Flags& f, int spot) {
        return f.size() >= std::size_t(spot) && f[spot - 1] > 0;
    };
    EXPECT_TRUE(flag(lc->mission_silver_container, 13)) << "the shut room's silver";
    EXPECT_TRUE(flag(lc->mission_silver_container, 14)) << "the stairwell's silver";
    EXPECT_TRUE(flag(lc->mission_chest_container, 9)) << "the hidden chest";
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::reptile)], 1) << "the reptile was won in the lift arena";
    for (int i = 0; i < 1800 && room() == "room_mansion4"; ++i) p->step();
    EXPECT_EQ(room(), "room_scientist_intro");
    p->shot("into_room_scientist_intro");
    RecordProperty("steps", p->steps_taken());
}

} // namespace
