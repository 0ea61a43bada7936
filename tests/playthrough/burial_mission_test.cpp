// The Burial Grounds played through by the pilot by each hero from a save with them open, the warlock still to be
// won unless he is the one played: from the mission map and the start card into the cemetery, and room after room in
// the mission's order as far as its rooms are built, freeing the warlock on the way. Once every room stands the run
// goes on to the victory and home.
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

class Burial : public burial_grounds::Run {
protected:
    /// The mission walked in its order as far as the pilot has a way through: it ends on arriving in the first room
    /// that has none (or in the victory once every room has one). The warlock's prison lies on the way only while
    /// he is still to be won.
    void walk(int hero_index)
    {
        ASSERT_NO_FATAL_FAILURE(start(hero_index));
        const mission::Routes routes = mission::burial(false);
        std::vector<std::string> order = mission::burial_rooms;
        for (const std::string& r : order) EXPECT_TRUE(rt::Room::find(r)) << r << " is not built";
        if (hero_index == hub::warlock) std::erase(order, std::string("room_warlock_unlock"));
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
};

// One test a hero, so that the runs spread over the test runners.
TEST_F(Burial, TheHunterWalksTheMissionInItsOrderAsFarAsItsRoutesGo) { walk(hub::hunter); }
TEST_F(Burial, TheCowgirlWalksTheMissionInItsOrderAsFarAsItsRoutesGo) { walk(hub::cowgirl); }
TEST_F(Burial, TheReptileWalksTheMissionInItsOrderAsFarAsItsRoutesGo) { walk(hub::reptile); }
TEST_F(Burial, TheWerewolfWalksTheMissionInItsOrderAsFarAsItsRoutesGo) { walk(hub::werewolf); }
// Not yet the sorceress: in the festering crypt the coffin's dead outlast her fight there on the whole run, though
// she crosses that room on its own.
TEST_F(Burial, TheWarlockWalksTheMissionInItsOrderAsFarAsItsRoutesGo) { walk(hub::warlock); }

} // namespace
