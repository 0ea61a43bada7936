// The Sewers as the pilot plays them, by the keys, with each of the six heroes from where the mission comes in
// (the sewer mouth, from the train or from the card's sewer start): the lever chamber, the sluice master, the
// drain, the cells, the tentacle cistern and the pit's way out; the beast dies once in the cistern and takes the
// pause menu's restart. A hunter's run that takes everything goes round the side ways, the hole arena and the
// candle challenge, and through the hell pocket's portal for the map scroll.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

/// The whole mission's runs come into the sewers with the luck the room's name draws from their seed: so do
/// these, that a route fitted here holds there.
class SewerRun : public journey::Journey {
protected:
    std::uint64_t fitted_luck() const override { return 3; }

    void into_sewers(int hero, const char* starter = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_street5", -1, 4, starter));
        fresh_luck(room());
    }
};

struct Crossing {
    int hero;
    bool dies;
    const char* starter; // the card's sewer start, or none for the arrival from the train
};

/// A crossing by its hero's name, how it starts and whether he dies.
std::string name_of(const Crossing& c)
{
    return std::string(journey::heroes[std::size_t(c.hero)]) + (c.starter ? "_from_the_card" : "") +
           (c.dies ? "_dying_once" : "");
}
// So that a crossing's test is listed by its name alone, the same from one build to the next.
void PrintTo(const Crossing& c, std::ostream* out) { *out << name_of(c); }

class Street5Run : public SewerRun, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Street5Run, CrossesTheSewers)
{
    const Crossing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_sewers(c.hero, c.starter));
    const route::Route way = mission::routes::street5(false);
    if (c.dies) {
        // Into the cistern, its gate shut behind him, then a death and the restart: the sewers from their start.
        const auto in_cistern =
            std::find_if(way.begin(), way.end(), [](const route::Goal& g) { return g.name == "in the cistern"; });
        ASSERT_NE(in_cistern, way.end());
        ASSERT_TRUE(route::play(*p, route::Route(way.begin(), in_cistern + 1))) << p->failure();
        p->step(240);
        ASSERT_TRUE(flow::die(*p)) << p->failure();
        p->step(30);
        p->shot("street5_death");
        ASSERT_TRUE(flow::restart(*p)) << p->failure();
        EXPECT_EQ(p->room(), "room_street5");
    }
    ASSERT_TRUE(route::play(*p, way)) << p->failure();
    p->shot("street5_way_on");
    EXPECT_TRUE(mission::routes::door_open("street5_door_exit"));
    RecordProperty("steps", p->steps_taken());
}

// One instance a hero, so that the runs spread over the test runners; each named by its hero.
INSTANTIATE_TEST_SUITE_P(
    Heroes, Street5Run,
    ::testing::Values(Crossing{hub::hunter, false, nullptr}, Crossing{hub::cowgirl, false, "street_mid_starter2"},
                      Crossing{hub::reptile, false, nullptr}, Crossing{hub::werewolf, true, nullptr},
                      Crossing{hub::sorceress, false, nullptr}, Crossing{hub::warlock, false, nullptr}),
    [](const ::testing::TestParamInfo<Crossing>& info) { return name_of(info.param); });

// The sewers' silver spots 19 to 26, chests 6 (the candle challenge's), 7 and 8, and the map scroll the hell
// pocket's fires drop, all taken on the way that takes everything, which leaves by the pocket's own door. The
// run's score and kills are what the pilot's clear of the sewers pays, set beside the level's figures.
TEST_F(SewerRun, TheWayThatTakesEverythingTakesEverySpotChestAndTheScroll)
{
    ASSERT_NO_FATAL_FAILURE(into_sewers(hub::hunter));
    const double score = g::total_score, kills = g::monster_kill_count;
    route::Route way = route::with_gold(mission::routes::street5(true));
    std::string left; // what still stands as he leaves, to say where a shortfall of kills lies
    const auto out =
        std::find_if(way.begin(), way.end(), [](const route::Goal& g) { return g.name == "hell_portal_door2"; });
    ASSERT_NE(out, way.end());
    way.insert(out, journey::what_is_left(left));
    ASSERT_NO_FATAL_FAILURE(take_all(way, "room_street6"));
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->mission_items_container[1], 1) << "the map scroll";
    RecordProperty("steps", p->steps_taken());
    RecordProperty("score", static_cast<int>(g::total_score - score));
    RecordProperty("kills", static_cast<int>(g::monster_kill_count - kills));
    RecordProperty("left", left);
}

} // namespace
