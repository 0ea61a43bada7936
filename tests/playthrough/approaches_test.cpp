// The ways in to the town's two bosses as the pilot plays them from their starts, by the keys: the park's gates to
// the way out the creature's glimpse opens, with the hunter, a beast and a mage; and the waterway to the walk-out
// and on through the kraken's fight to the victory, with each of the six heroes, on the luck the whole mission's
// run meets there. In the waterway one dies in the sluice pocket's chase and takes the pause menu's restart first.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/town/levels/kraken_intro.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

struct Approach {
    int hero;
    bool death = false;
};

class CreatureApproach : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(CreatureApproach, ThroughTheParkToTheCreature)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_creature_intro", -1, 4));
    const mission::Routes routes{{"room_creature_intro", mission::routes::creature_intro()}};
    ASSERT_TRUE(mission::play(*p, routes, "room_creature")) << p->failure();
    p->shot("creature_intro_through");
    RecordProperty("steps", p->steps_taken());
}

class KrakenApproach : public journey::Journey, public ::testing::WithParamInterface<Approach> {
protected:
    /// The whole mission's luck, drawn afresh for each room as it is first entered: the waterway and the fight
    /// meet here what they meet when the run comes in from the screening chamber.
    std::uint64_t fitted_luck() const override { return 3; }
};

TEST_P(KrakenApproach, ThroughTheWaterwayToTheKrakensDefeat)
{
    const Approach a = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(a.hero, "room_kraken_intro", -1, 4));
    fresh_luck(room());
    const route::Route way = mission::routes::kraken_intro();
    if (a.death) {
        // The lever thrown and the tentacles coming, then a death and the restart: the quay street again.
        const auto lever =
            std::find_if(way.begin(), way.end(), [](const route::Goal& g) { return g.name == "streetk_lever1"; });
        ASSERT_NE(lever, way.end());
        ASSERT_TRUE(route::play(*p, route::Route(way.begin(), lever + 1))) << p->failure();
        p->step(240);
        p->shot("kraken_intro_pocket_chase");
        ASSERT_TRUE(flow::die(*p)) << p->failure();
        p->step(30);
        p->shot("kraken_intro_death");
        ASSERT_TRUE(flow::restart(*p)) << p->failure();
        EXPECT_EQ(p->room(), "room_kraken_intro");
        EXPECT_TRUE(rt::exists<kraken_intro_feast>()) << "the feast is to come again";
    }
    const mission::Routes routes{{"room_kraken_intro", way}, {"room_kraken", mission::routes::kraken()}};
    const mission::Interlude fresh = fresh_luck_on_arrival();
    ASSERT_TRUE(mission::play(*p, routes, "room_kraken", nullptr, fresh)) << p->failure();
    p->shot(a.death ? "kraken_intro_after_death" : "kraken_intro_through");
    // Walked out onto the far quay and on, into the fight, which he wins.
    ASSERT_TRUE(mission::play(*p, routes, "room_victory", nullptr, fresh)) << p->failure();
    p->shot(a.death ? "kraken_victory_after_death" : "kraken_victory_from_the_waterway");
    RecordProperty("steps", p->steps_taken());
}

std::string name(const ::testing::TestParamInfo<int>& info) { return journey::heroes[info.param]; }
std::string named(const ::testing::TestParamInfo<Approach>& info)
{
    return std::string(journey::heroes[info.param.hero]) + (info.param.death ? "_dying" : "");
}

INSTANTIATE_TEST_SUITE_P(Heroes, CreatureApproach,
                         ::testing::Values(int(hub::hunter), int(hub::werewolf), int(hub::sorceress)), name);
INSTANTIATE_TEST_SUITE_P(Heroes, KrakenApproach,
                         ::testing::Values(Approach{hub::hunter}, Approach{hub::cowgirl}, Approach{hub::reptile},
                                           Approach{hub::werewolf}, Approach{hub::sorceress}, Approach{hub::warlock},
                                           Approach{hub::hunter, true}),
                         named);

} // namespace
