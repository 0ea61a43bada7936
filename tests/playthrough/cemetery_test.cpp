// The Burial Grounds' first levels crossed by the pilot on their own by each hero, from where the room
// starts a run into the room its way out leads to: the cemetery from its west gate over the viper
// pen, the catacombs' first arena and the coffin room up onto the hilltop; the chapel from its porch through the
// great arena, the crypt stair and the knight's duel.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

#include <string>
#include <tuple>

namespace {

struct Crossing {
    const char* room;
    route::Route (*route)(bool everything);
    const char* next; // the room its way out leads into
};

const Crossing crossings[] = {{"room_graveyard1", mission::routes::graveyard1, "room_graveyard2"},
                              {"room_graveyard2", mission::routes::graveyard2, "room_baphometh_intro"}};

class Cemetery : public journey::Journey, public ::testing::WithParamInterface<std::tuple<Crossing, int>> {};

TEST_P(Cemetery, IsCrossedByItsRouteIntoTheNext)
{
    const auto& [crossing, hero] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, crossing.room, -1, 3));
    ASSERT_TRUE(route::play(*p, crossing.route(false))) << p->failure();
    for (int i = 0; i < 1800 && room() == crossing.room; ++i) p->step();
    EXPECT_EQ(room(), crossing.next);
    p->shot(std::string("into_") + crossing.next);
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Cemetery,
                         ::testing::Combine(::testing::ValuesIn(crossings),
                                            ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf,
                                                              hub::sorceress, hub::warlock)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).room).substr(5) + "_" +
                                    journey::heroes[std::size_t(std::get<1>(info.param))];
                         });

} // namespace
