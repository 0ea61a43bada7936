// The first street of the drowned town as the pilot plays it, each fight fought, from its start to its way on: into
// the next part of the town where that room is built, else onto the exit's step; and once with a death in the
// mage arena and the restart at the street's checkpoint.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"

namespace {

/// The street's route, ending on the exit's step where the room it leads to is not built yet.
mission::Routes street1_routes()
{
    route::Route way = mission::routes::street1(false);
    if (!rt::Room::find("room_street2")) way.back() = route::stand("the exit", {6912, 1696, 6976, 1744});
    return {{"room_street1", way}};
}

/// Through into the next part of the town where it is built; else every goal reached, the last on the exit's
/// step, and only the room the exit leads to missing.
void expect_crossed(bool through, const pilot::Pilot& p)
{
    if (rt::Room::find("room_street2"))
        EXPECT_TRUE(through) << p.failure();
    else
        EXPECT_NE(p.failure().find("the route ended but the room does not change"), std::string::npos) << p.failure();
}

class Street1Run : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Street1Run, CrossesTheFirstStreet)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_street1", -1, 4));
    expect_crossed(mission::play(*p, street1_routes(), "room_street2"), *p);
    RecordProperty("steps", p->steps_taken());
}

// The way that takes everything yields the street's seven silver spots and its three chests.
class Street1Loot : public journey::Journey {};

TEST_F(Street1Loot, TheWayThatTakesEverythingYieldsEverySpotAndChest)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_street1", -1, 4));
    route::Route way = mission::routes::street1(true);
    way.back() = route::stand("the exit", {6912, 1696, 6976, 1744});
    ASSERT_TRUE(route::play(*p, way)) << p->failure();
    const game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(journey::taken(run->mission_silver_container), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(journey::taken(run->mission_chest_container), (std::vector<int>{1, 2, 3}));
    RecordProperty("steps", p->steps_taken());
}

class Street1Death : public journey::Journey {};

// He dies once the mage arena has begun, takes the restart at the street's checkpoint and crosses it all the same.
TEST_F(Street1Death, TheHeroDiesInTheMageArenaRestartsAndStillCrossesTheStreet)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_street1", -1, 4));
    int deaths = 0;
    mission::Interlude death;
    death.ready = [&](pilot::Pilot&, const std::string& here) {
        const auto* arena = static_cast<const level_event*>(rt::Class::find("street1_mage_arena").first());
        return here == "room_street1" && deaths == 0 && arena && arena->active;
    };
    death.act = [&](pilot::Pilot& pilot, const std::string& here) {
        if (!flow::die(pilot)) return false;
        pilot.step(30); // the death menu fades in
        pilot.shot("death_" + here);
        ++deaths;
        if (!flow::restart(pilot)) return false;
        pilot.shot("restart_" + here);
        EXPECT_EQ(pilot.room(), "room_street1") << "the restart is at the street's checkpoint";
        return true;
    };
    const bool through = mission::play(*p, street1_routes(), "room_street2", nullptr, death);
    EXPECT_EQ(deaths, 1);
    expect_crossed(through, *p);
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Street1Run, ::testing::Values(hub::hunter, hub::werewolf, hub::sorceress));

} // namespace
