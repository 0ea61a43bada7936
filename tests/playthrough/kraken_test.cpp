// The kraken's fight as the pilot plays it from its waterway: every eye struck while it stands open, the big
// head sunk, and the fade to the mission's victory, with the hunter, a beast and a mage.
#include "journey.hpp"
#include "mission.hpp"

#include "pilot/flow.hpp"

#include "content/town/kraken/kraken.hpp"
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

TEST_P(KrakenRun, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_kraken", -1, 4));
    // A while into the fight: the three heads up and the first pattern under way.
    const route::Goal into = route::until(
        "the kraken's first pattern",
        [] {
            const kraken_control* k = rt::first<kraken_control>();
            return k && k->started && k->attack >= 1;
        },
        1500);
    ASSERT_TRUE(route::play(*p, {into})) << p->failure();
    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    EXPECT_EQ(room(), "room_kraken");
    const kraken_control* k = rt::first<kraken_control>();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->started) << "back before the heads";
    EXPECT_EQ(k->kraken_head_current, 0);
    EXPECT_FALSE(rt::exists<kraken_head_f>());
    const mission::Routes routes{{"room_kraken", mission::routes::kraken()}};
    ASSERT_TRUE(mission::play(*p, routes, "room_victory")) << p->failure() << " after the quick-load";
}

INSTANTIATE_TEST_SUITE_P(Heroes, KrakenRun, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress));

} // namespace
