// The Burial Grounds played through by the pilot from a save with them open, the warlock still to be won: from the
// mission map and the start card into the cemetery, and room after room in the mission's order as far as its
// rooms are built, freeing the warlock on the way. Once every room stands the run goes on to the victory and home.
#include "journey.hpp"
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

class Burial : public journey::Journey {
protected:
    /// A new game whose saved file has the first two missions cleared and the third open, every hero free but the
    /// warlock, into the cemetery by the map and the start card.
    void start(int hero_index)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = i != hub::warlock;
        for (int m = 1; m < burial; ++m) {
            missions::stat(m, missions::cleared) = 1;
            g::mission_access[static_cast<std::size_t>(m)] = 2;
        }
        g::mission_access[burial] = 1; // to be shown on the map, as after the second clear
        ASSERT_NO_FATAL_FAILURE(reload_to_map(hero_index));
        ASSERT_NO_FATAL_FAILURE(start_mission(0, burial));
        ASSERT_EQ(g::current_mission, burial);
        ASSERT_EQ(room(), "room_graveyard1");
    }
};

TEST_F(Burial, TheHunterWalksTheMissionInItsOrderAsFarAsItIsBuilt)
{
    ASSERT_NO_FATAL_FAILURE(start(hub::hunter));
    const std::vector<std::string>& order = mission::burial_rooms;
    const auto missing =
        std::find_if(order.begin(), order.end(), [](const std::string& r) { return !rt::Room::find(r); });
    const std::vector<std::string> walked(order.begin(), missing);
    ASSERT_FALSE(walked.empty());
    const mission::Routes routes = mission::burial(false);
    std::vector<std::string> visited;
    const std::string last = missing == order.end() ? "room_victory" : walked.back();
    ASSERT_TRUE(mission::play(*p, routes, last, &visited)) << p->failure();
    std::vector<std::string> expected = walked;
    if (missing == order.end()) expected.push_back("room_victory");
    EXPECT_EQ(visited, expected);
    if (missing == order.end()) {
        EXPECT_EQ(missions::stat(burial, missions::cleared), 1);
    } else {
        // The last room built is crossed to its way on, which waits for the next room.
        route::Route way = routes.at(last);
        way.pop_back();
        ASSERT_TRUE(route::play(*p, way)) << p->failure();
        p->shot("way_on_to_" + *missing);
        EXPECT_EQ(room(), last);
    }
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::warlock)], 1) << "the warlock was won on the way";
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

} // namespace
