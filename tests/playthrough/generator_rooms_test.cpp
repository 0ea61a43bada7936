// The generator rooms as the pilot plays them beyond the straight way on: the test chamber opened with the four
// batteries, its enhanced Prototype beaten and the soul taken; and a quick-load in the middle of the Prototype's
// fight, which takes the fight back to its start and is won all the same.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/game_controller.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_stats.hpp"
#include "hub/inventories.hpp"

namespace {

using journey::Journey;

// Plays the Prototype's rooms from a fresh game on the journey fixture, which makes the harness
// and pilot anew for each test. Each test enters a room directly, plays routes looked up by room
// name, then steps on until the room changes and checks where the hero came out.
class GeneratorRooms : public Journey {
protected:
    // The result refers into `routes`, so the map must outlive its use. A missing room is recorded
    // as a failure without ending the test, and an empty route comes back.
    const route::Route& route_of(const mission::Routes& routes, const std::string& room)
    {
        const auto it = routes.find(room);
        EXPECT_NE(it, routes.end()) << "a route for " << room;
        // Static, because a reference to a local route would dangle once the method returns.
        static const route::Route none;
        return it == routes.end() ? none : it->second;
    }
};

TEST_F(GeneratorRooms, TheBatteriesOpenTheTestChamberWhoseEnhancedPrototypeFallsAndLeavesTheSoul)
{
    // A fatal assertion inside into_room only leaves that helper; the wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(into_room(hub::sorceress, "room_frank_intro"));
    // The hero carries the four batteries, and comes into the approach with them.
    core::Row& inventory = g::inventory[static_cast<std::size_t>(hub::hero_index(g::character))];
    ASSERT_GE(inventory.size(), 4u);
    // Slots 0 to 3 become 57, 58, 59 and 60, replacing whatever they held.
    for (int i = 0; i < 4; ++i) inventory[static_cast<std::size_t>(i)] = 57 + i;
    hub::character_inventory_assign();
    // into_room already entered this room before the inventory was filled, so it is entered a
    // second time.
    h->room("room_frank_intro");
    h->steps(60);

    const mission::Routes routes = mission::mansion(true);
    ASSERT_TRUE(route::play(*p, route_of(routes, "room_frank_intro"))) << p->failure();
    // The route can end before the room has changed; up to 300 more steps are allowed, and the
    // assertion below decides.
    for (int i = 0; i < 300 && room() == "room_frank_intro"; ++i) p->step();
    ASSERT_EQ(room(), "room_frank_elite") << "the battery door leads into the test chamber";
    const frankenstein* boss = rt::first<frankenstein>();
    ASSERT_NE(boss, nullptr);
    EXPECT_GT(boss->elite_type, 0);
    p->shot("test_chamber");

    ASSERT_TRUE(route::play(*p, route_of(routes, "room_frank_elite"))) << p->failure();
    for (int i = 0; i < 1800 && room() == "room_frank_elite"; ++i) p->step();
    EXPECT_EQ(room(), "room_mansion3") << "the test chamber's way out";
    game_controller* c = core::level_controller();
    ASSERT_NE(c, nullptr);
    // Index 1 is read below, so a shorter container has to stop the test here.
    ASSERT_GE(c->mission_items_container.size(), 2u);
    EXPECT_EQ(c->mission_items_container[1], 1) << "the soul is among the run's finds";
    RecordProperty("steps", p->steps_taken());
}

TEST_F(GeneratorRooms, AQuickLoadInThePrototypesFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::cowgirl, "room_frank"));
    const mission::Routes routes = mission::mansion(false);
    // Into the fight until the first dynamo is down, and on a while.
    const auto dynamos = [] { return rt::count<frank_generator>(); };
    // Counted from the room, not written in: with 4 dynamos, 3 must stand after the first falls
    // and 4 again after the load.
    const int all = dynamos();
    ASSERT_GT(all, 1);
    ASSERT_TRUE(route::play(*p, {mission::routes::first_dynamo()})) << p->failure();
    ASSERT_EQ(dynamos(), all - 1);

    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    p->shot("quick_load_room_frank");
    EXPECT_EQ(room(), "room_frank");
    EXPECT_EQ(dynamos(), all) << "every dynamo stands again";
    // Looked up only after the load, so the checks read the giant now in the room.
    const frankenstein* boss = rt::first<frankenstein>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->hp, boss->hp_max);
    EXPECT_EQ(boss->state, frankenstein::lying) << "the giant lies on its slab as at the start";

    ASSERT_TRUE(route::play(*p, route_of(routes, "room_frank"))) << p->failure();
    for (int i = 0; i < 1800 && room() == "room_frank"; ++i) p->step();
    EXPECT_EQ(room(), "room_mansion3");
    RecordProperty("steps", p->steps_taken());
}

} // namespace

namespace {

TEST_F(GeneratorRooms, ADeathInThePrototypesFightRestartsAtTheCheckpointAndTheWayIsWonAgain)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::werewolf, "room_frank_intro"));
    const mission::Routes routes = mission::mansion(false);
    ASSERT_TRUE(route::play(*p, route_of(routes, "room_frank_intro"))) << p->failure();
    for (int i = 0; i < 300 && room() == "room_frank_intro"; ++i) p->step();
    // The routes made with false lead to this room, where the battery run reaches
    // room_frank_elite.
    ASSERT_EQ(room(), "room_frank");
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    p->shot("restart_after_room_frank");
    const std::string restarted = room();
    EXPECT_EQ(restarted, "room_frank_intro");
    // The approach is replayed only if the restart led there; otherwise the failure is already
    // recorded and the fight's route is tried from wherever he stands.
    if (restarted == "room_frank_intro") {
        ASSERT_TRUE(route::play(*p, route_of(routes, "room_frank_intro"))) << p->failure();
        for (int i = 0; i < 300 && room() == "room_frank_intro"; ++i) p->step();
    }
    ASSERT_TRUE(route::play(*p, route_of(routes, "room_frank"))) << p->failure();
    for (int i = 0; i < 1800 && room() == "room_frank"; ++i) p->step();
    EXPECT_EQ(room(), "room_mansion3");
}

} // namespace
