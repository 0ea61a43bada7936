// The Slime XL's vat hall crossed by the pilot from a save with the Contamination Area open: the levers, the
// release, the fight with each family of heroes and the lift up to the sorting floors, a death and a restart at the
// gallery's checkpoint, and a quick-load in the middle of the fight.
#include "journey.hpp"
#include "mission.hpp"

#include "combat/boss_bar.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"
#include "world/player_elevator.hpp"

#include <string>
#include <vector>

namespace {

// Puts a hero straight into room_slime_xl by writing the run's globals by hand, then plays the
// room's route in pieces. A route is a list of named goals, and up_to cuts it short of one, so a
// test can stop before the boss or the lift, check or upset the state there, and play on. Each
// test calls into_vat_hall first, as the later steps need its hero and room.
class VatHall : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    void into_vat_hall(int hero_index)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        // The six slots from hero_unlocked on are set before choose, so any hero index from 0 to 5
        // can be asked for.
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
        ASSERT_NO_FATAL_FAILURE(choose(hero_index));
        g::current_mission = 2;
        g::level_type = core::mission_level;
        g::hub_entry = 0;
        g::mid_start = {};
        h->room("room_slime_xl");
        h->steps(60);
        ASSERT_EQ(room(), "room_slime_xl");
        ASSERT_NE(the_hero(), nullptr);
    }
    // Copies the goals before the first one named goal, leaving that one out: of A, B, C, asking
    // for B gives A alone. A name the route lacks gives the whole route, so the names passed here
    // must match the route's own.
    static route::Route up_to(const route::Route& r, const std::string& goal)
    {
        route::Route part;
        for (const route::Goal& g : r) {
            if (g.name == goal) break;
            part.push_back(g);
        }
        return part;
    }
    // False both when the room has no lift and when the lift is there but not active.
    static bool lift_ready()
    {
        const player_elevator* lift = rt::first<player_elevator>();
        return lift && lift->active;
    }
};

TEST_P(VatHall, IsWonWithEveryFamilyOfHeroesAndTheLiftWakes)
{
    ASSERT_NO_FATAL_FAILURE(into_vat_hall(GetParam()));
    const route::Route r = mission::routes::slime_xl(true);
    ASSERT_TRUE(route::play(*p, up_to(r, "player_elevator"))) << p->failure();
    p->shot("vat_hall_won");
    EXPECT_TRUE(lift_ready());
    EXPECT_FALSE(rt::exists<slime_xl>());
    ASSERT_TRUE(route::play(*p, {route::door("player_elevator")})) << p->failure();
    // The wait ends as soon as the room changes and gives up after 600 steps, so a lift that stays
    // put fails the check below instead of hanging the test.
    for (int i = 0; i < 600 && room() == "room_slime_xl"; ++i) p->step();
    EXPECT_EQ(room(), "room_toxic3") << "the lift rides up to the sorting floors";
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, VatHall, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress),
                         journey::hero_name);

// These tests run without a parameter, so they name their hero themselves and must not call
// GetParam.
class VatHallRuns : public VatHall {};

TEST_F(VatHallRuns, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_vat_hall(hub::hunter));
    const route::Route r = mission::routes::slime_xl(false);
    ASSERT_TRUE(route::play(*p, up_to(r, "Meiosis"))) << p->failure();
    ASSERT_TRUE(route::play(*p, {route::until(
                                    "the bar", [] { return rt::exists<boss_hp_bar>(); }, 600)}))
        << p->failure();
    ASSERT_TRUE(route::play(*p, {route::boss("Meiosis hurt", "slime_xl",
                                             [] {
                                                 const slime_xl* b = rt::first<slime_xl>();
                                                 // With a full health of 100 this holds below 80, so
                                                 // finding full health after the load proves it was
                                                 // restored.
                                                 return b && b->hp < b->hp_max - 20;
                                             })}))
        << p->failure();
    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    p->shot("quick_load_vat_hall");
    const slime_xl* b = rt::first<slime_xl>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hp, b->hp_max) << "back to the fight's start";
    // Played from the first goal again, not from the boss, so the early goals must also work in
    // the state the load leaves.
    ASSERT_TRUE(route::play(*p, up_to(r, "player_elevator"))) << p->failure();
    EXPECT_TRUE(lift_ready());
}

TEST_F(VatHallRuns, ADeathRestartsAtTheGalleryAndTheHallIsWonAgain)
{
    ASSERT_NO_FATAL_FAILURE(into_vat_hall(hub::reptile));
    const route::Route r = mission::routes::slime_xl(false);
    ASSERT_TRUE(route::play(*p, up_to(r, "Meiosis"))) << p->failure();
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    p->shot("restart_vat_hall");
    EXPECT_EQ(room(), "room_slime_xl");
    ASSERT_TRUE(route::play(*p, up_to(r, "player_elevator"))) << p->failure();
    EXPECT_TRUE(lift_ready());
}

} // namespace
