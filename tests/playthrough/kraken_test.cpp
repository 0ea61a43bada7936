// The kraken's fight as the pilot plays it from its waterway: every eye struck while it stands open, the big
// head sunk, and the fade to the mission's victory, with each of the six heroes. The fight draws its luck as the
// whole mission's run does when it comes in from the waterway, so that what crosses it here crosses it there.
#include "journey.hpp"
#include "mission.hpp"

#include "pilot/flow.hpp"

#include "content/town/kraken/kraken.hpp"
#include "hub/hub_stats.hpp"

#include <cstdint>
#include <string>

namespace {

class KrakenRun : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    /// The whole mission's luck, drawn afresh for the room as it is entered.
    std::uint64_t fitted_luck() const override { return 3; }
    void into_fight()
    {
        ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_kraken", -1, 4));
        fresh_luck(room());
    }
};

TEST_P(KrakenRun, IsWonFromItsWaterway)
{
    ASSERT_NO_FATAL_FAILURE(into_fight());
    const mission::Routes routes{{"room_kraken", mission::routes::kraken()}};
    ASSERT_TRUE(mission::play(*p, routes, "room_victory")) << p->failure();
    p->shot("kraken_victory");
    RecordProperty("steps", p->steps_taken());
}

TEST_P(KrakenRun, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_fight());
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

std::string name(const ::testing::TestParamInfo<int>& info) { return journey::heroes[info.param]; }

INSTANTIATE_TEST_SUITE_P(Heroes, KrakenRun,
                         ::testing::Values(int(hub::hunter), int(hub::cowgirl), int(hub::reptile), int(hub::werewolf),
                                           int(hub::sorceress), int(hub::warlock)),
                         name);

} // namespace
