// The Screening Chamber as the pilot plays it, by the keys, as the whole mission comes into it from the sewers:
// through the works, over both grate crossings as their grates open, down into the final arena and through its
// fight to the way out on to the waterway, with every hero; the way that takes everything, over the serpent's
// bridge to the far bank's silver; and a death on the first crossing with the restart from the pause menu.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/globals.hpp"
#include "hub/hub_stats.hpp"

#include <algorithm>

namespace {

class Street6Run : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    /// The whole mission's luck, drawn afresh for the room as that run first comes into it.
    std::uint64_t fitted_luck() const override { return 3; }

    void arrive(int hero)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_street6", -1, 4));
        fresh_luck("room_street6");
    }
    /// The chamber's way in the whole run, its way out taken last.
    static route::Route way(bool everything) { return mission::town(everything).at("room_street6"); }
    /// Played to its end: out on to the waterway.
    void cross(const route::Route& r)
    {
        ASSERT_TRUE(route::play(*p, r)) << p->failure();
        for (int i = 0; i < 1800 && room() == "room_street6"; ++i) p->step();
        EXPECT_EQ(room(), "room_kraken_intro");
        record();
    }
    /// The run's steps, and the score and kills the chamber paid (the run came into it with none).
    void record()
    {
        RecordProperty("steps", p->steps_taken());
        RecordProperty("score", static_cast<int>(g::total_score));
        RecordProperty("kills", static_cast<int>(g::monster_kill_count));
    }
};

TEST_P(Street6Run, CrossesTheScreeningChamberAndWinsItsFinalArena)
{
    ASSERT_NO_FATAL_FAILURE(arrive(GetParam()));
    ASSERT_NO_FATAL_FAILURE(cross(way(false)));
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street6Run, journey::every_hero(), journey::hero_name);

class Street6Everything : public Street6Run {};

// The way that takes everything, its gold gathered as the whole run gathers it, goes down to the serpent's bridge,
// fights the serpent and crosses its grates to the far bank's silver: the room's one spot taken, and on through
// the final arena.
TEST_F(Street6Everything, TakesTheFarBanksSilverOnItsWay)
{
    ASSERT_NO_FATAL_FAILURE(arrive(hub::hunter));
    ASSERT_NO_FATAL_FAILURE(take_all(route::with_gold(way(true)), "room_kraken_intro"));
    record();
}

class Street6Death : public Street6Run {};

// Fallen on the first crossing's guards and restarted from the pause menu: the chamber from its start again, and
// crossed.
TEST_F(Street6Death, ADeathAtTheFirstPuzzleRestartsTheChamberFromItsStart)
{
    ASSERT_NO_FATAL_FAILURE(arrive(hub::cowgirl));
    const route::Route r = way(false);
    const auto guards =
        std::find_if(r.begin(), r.end(), [](const route::Goal& g) { return g.name == "in the west puzzle"; });
    ASSERT_NE(guards, r.end());
    ASSERT_TRUE(route::play(*p, route::Route(r.begin(), guards + 1))) << p->failure();
    p->step(120); // the guards come
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    p->step(30);
    p->shot("street6_death");
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    EXPECT_EQ(room(), "room_street6");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_LT(the_hero()->x, 400) << "back at the manhole";
    ASSERT_NO_FATAL_FAILURE(cross(r));
}

} // namespace
