// The Screening Chamber as the pilot plays it from its start, by the keys, with the hunter, a beast and a mage:
// through the works, over both grate crossings as their grates open and down into the final arena, which the
// hunter and the beast fight until its way on opens.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/town/levels/street6_final_arena.hpp"
#include "hub/hub_stats.hpp"

namespace {

struct Crossing {
    int hero;
    bool arena;
};

class Street6Run : public journey::Journey, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street6Run, CrossesTheScreeningChamber)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(c.hero, "room_street6", -1, 4));
    ASSERT_TRUE(route::play(*p, mission::routes::street6(c.arena))) << p->failure();
    p->shot(c.arena ? "street6_way_on" : "street6_arena");
    RecordProperty("steps", p->steps_taken());
    EXPECT_EQ(p->room(), "room_street6");
    if (!c.arena) return;
    EXPECT_FALSE(rt::exists<street6_final_arena>());
    EXPECT_TRUE(mission::routes::door_open("street_door_exit"));
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street6Run,
                         ::testing::Values(Crossing{hub::hunter, true}, Crossing{hub::werewolf, true},
                                           Crossing{hub::sorceress, false}));

} // namespace
