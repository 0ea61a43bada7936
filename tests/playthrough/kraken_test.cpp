// The kraken's fight as the pilot plays it from its waterway: every eye struck while it stands open, the big
// head sunk, and the fade to the mission's victory, with the hunter, a beast and a mage.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

namespace {

class KrakenRun : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(KrakenRun, IsWonFromItsWaterway)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_kraken", -1, 4));
    const mission::Routes routes{{"room_kraken", mission::routes::kraken()}};
    ASSERT_TRUE(mission::play(*p, routes, "room_victory")) << p->failure();
    p->shot("kraken_victory");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, KrakenRun, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress));

} // namespace
