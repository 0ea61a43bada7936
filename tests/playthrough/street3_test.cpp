// The Underground as the pilot plays it, by the keys, from its arrival off the park as the whole mission's run
// comes in (its luck drawn afresh there): each hero down the stairwell, car B's fight on the move,
// the concourse and its gate, the shed, the viper pit, car C's fight and out to the subway tunnel; a hero who dies on
// the way and restarts; and the way that takes every silver spot and chest of the underground.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

class Underground : public journey::Journey {
protected:
    /// The whole mission's runs play with this luck, each room's drawn afresh as they come into it.
    std::uint64_t fitted_luck() const override { return 3; }

    /// Into the underground at its arrival, as the run from the park or from the first start point finds it.
    void arrive(int hero)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_street3", -1, 4));
        fresh_luck("room_street3");
    }
    /// Plays `way` and then on until the room has changed to the subway tunnel.
    void out_through(const route::Route& way)
    {
        ASSERT_TRUE(route::play(*p, way)) << p->failure();
        for (int i = 0; i < 1800 && room() == "room_street3"; ++i) p->step();
        EXPECT_EQ(room(), "room_street4");
        RecordProperty("steps", p->steps_taken());
        RecordProperty("score", static_cast<int>(g::total_score));
        RecordProperty("kills", static_cast<int>(g::monster_kill_count));
    }
    /// The route up to (not including) its goal named `name`.
    static route::Route up_to(const route::Route& way, const std::string& name)
    {
        const auto at = std::find_if(way.begin(), way.end(), [&](const route::Goal& g) { return g.name == name; });
        EXPECT_NE(at, way.end()) << name;
        return {way.begin(), at};
    }
};

class Street3Run : public Underground, public ::testing::WithParamInterface<int> {};

// The route as the whole run plays it: no gold gathered beyond what lies on the way.
TEST_P(Street3Run, CrossesTheUndergroundToTheSubwayTunnel)
{
    ASSERT_NO_FATAL_FAILURE(arrive(GetParam()));
    out_through(mission::routes::street3(false));
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street3Run,
                         ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf, hub::sorceress,
                                           hub::warlock),
                         journey::hero_name);

// Killed in the concourse, the hero restarts at the underground's arrival on the street, where nothing stands at
// his side, and crosses it again from there.
TEST_F(Underground, ADeathInTheConcourseRestartsOnTheStreetAndTheRunGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(arrive(hub::werewolf));
    const player* hero = the_hero();
    ASSERT_NE(hero, nullptr);
    const double x0 = hero->x, y0 = hero->y;
    const route::Route way = mission::routes::street3(false);
    flow::SceneLog scenes(*p);
    ASSERT_TRUE(route::play(*p, up_to(way, "the concourse's west end"))) << p->failure();
    ASSERT_TRUE(flow::die_and_restart(*p, "room_street3", &scenes)) << p->failure();
    ASSERT_EQ(room(), "room_street3");
    hero = the_hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_LT(std::abs(hero->x - x0) + std::abs(hero->y - y0), 32) << "back at the arrival";
    expect_no_monster_beside(*hero);
    out_through(way);
    for (const std::string& scene : scenes.replayed("room_street3")) ADD_FAILURE() << "the restart replays " << scene;
    for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
}

// The way that takes everything: the siding's, the ticket office's and the last platform's silver, the ticket
// hall's, the night line's silver and chest, and the drain's chest.
TEST_F(Underground, TheWayForEverythingTakesEverySpotAndChest)
{
    ASSERT_NO_FATAL_FAILURE(arrive(hub::hunter));
    ASSERT_NO_FATAL_FAILURE(take_all(route::with_gold(mission::routes::street3(true)), "room_street4"));
    RecordProperty("steps", p->steps_taken());
}

} // namespace
