// The halls played for everything in them: the hall's high shelf, the library's chests and the chapel's
// shelves, each find kept in the run's loot.
#include "journey.hpp"
#include "mission.hpp"

#include "core/game_controller.hpp"
#include "hub/hub_stats.hpp"

#include <fmt/format.h>

namespace {

class Halls : public journey::Journey {};

TEST_F(Halls, TheRouteForEverythingTakesTheirSilverAndChestsIntoTheRunsLoot)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::reptile, "room_mansion2"));
    const mission::Routes routes = mission::mansion(true);
    // Goal by goal, with a picture after each to look the halls over along the way.
    int n = 0;
    for (const route::Goal& goal : routes.at("room_mansion2")) {
        ASSERT_TRUE(goal.reach(*p)) << p->failure();
        p->shot(fmt::format("halls_{:02}_{}", ++n, goal.name));
    }
    for (int i = 0; i < 1800 && room() == "room_mansion2"; ++i) p->step();
    EXPECT_EQ(room(), "room_frank_intro");
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    auto taken = [](const game_controller::Flags& f, int spot) {
        return spot - 1 < static_cast<int>(f.size()) && f[static_cast<std::size_t>(spot - 1)] > 0;
    };
    const fixture::PlacedSpots spots = fixture::placed_spots("room_mansion2");
    for (int spot : spots.silver) EXPECT_TRUE(taken(run->mission_silver_container, spot)) << "silver spot " << spot;
    for (int spot : spots.chests) EXPECT_TRUE(taken(run->mission_chest_container, spot)) << "chest " << spot;
    EXPECT_EQ(run->mission_chests_found, static_cast<int>(spots.chests.size()));
    p->shot("halls_everything_taken");
}

} // namespace
