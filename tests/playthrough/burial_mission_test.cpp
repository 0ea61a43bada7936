// The Burial Grounds played through by the pilot from a save with them open, the warlock still to be won: from the
// mission map and the start card into the cemetery, and room after room in the mission's order as far as its
// rooms are built, freeing the warlock on the way. Once every room stands the run goes on to the victory and home.
#include "burial.hpp"
#include "mission.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int burial = 3; // the mission's number

using Burial = burial_grounds::Run;

TEST_F(Burial, TheHunterWalksTheMissionInItsOrderAsFarAsItsRoutesGo)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter));
    const mission::Routes routes = mission::burial(false);
    const std::vector<std::string>& order = mission::burial_rooms;
    // Every room of the mission stands; the walk goes on as far as the pilot has a way through, and ends on
    // arriving in the first room that has none (or in the victory once every room has one).
    for (const std::string& r : order) EXPECT_TRUE(rt::Room::find(r)) << r << " is not built";
    const auto unrouted =
        std::find_if(order.begin(), order.end(), [&](const std::string& r) { return !routes.contains(r); });
    const std::string last = unrouted == order.end() ? "room_victory" : *unrouted;
    std::vector<std::string> expected(order.begin(), unrouted);
    expected.push_back(last);
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, routes, last, &visited)) << p->failure();
    EXPECT_EQ(visited, expected);
    if (unrouted == order.end())
        EXPECT_EQ(missions::stat(burial, missions::cleared), 1);
    else {
        p->step(90); // the fade in
        p->shot("arrived_in_" + last);
    }
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::warlock)], 1) << "the warlock was won on the way";
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

} // namespace
