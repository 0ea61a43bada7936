/*
 * Runs room_world_test with the test hero and checks cabins that carry him from one to another or
 * let him out after a room change, and zones that rewrite the camera's right view limit. Each test
 * enters the room, places the hero, drives steps and reads back object fields and globals. The
 * settle steps after entering come first, since positions are read from the placed instances.
 */
#include "world_fixture.hpp"

#include "combat/hero_poses.hpp"
#include "core/transition_fade.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/player_elevator.hpp"

namespace {

using Lifts = fixture::Yard;

// The cast is unchecked: the name must be a player_elevator class with an instance in the current
// room, so call this after `enter`.
player_elevator& lift(const char* name) { return *static_cast<player_elevator*>(rt::Class::find(name).first()); }

TEST_F(Lifts, ARideBringsTheHeroOutOfThePartnerCabin)
{
    enter("room_world_test");
    player_elevator& from = lift("world_test_lift1_1");
    player_elevator& to = lift("world_test_lift1_2");
    put(from.x + 16, 224);
    h.steps(3);
    hold_for("up", 2);
    EXPECT_TRUE(from.full);
    EXPECT_FALSE(from.active);
    hold_for("up", 2); // Up on a full cabin does nothing more
    EXPECT_EQ(rt::count<player_switch>(), 1);
    int steps = 0;
    // The ride counts as over once the hero is seen again and the monsters' pause has lifted. The
    // cap stops a stuck ride from looping forever and lets the checks below report it.
    while (!hero().visible || g::monster_pause) {
        h.steps(1);
        if (++steps > 300) break;
    }
    EXPECT_EQ(hero().x, to.box().left + 8);
    EXPECT_EQ(hero().y, to.box().bottom - 16);
    EXPECT_EQ(g::view_top, 264);
    EXPECT_TRUE(from.active); // usable again at once
    EXPECT_FALSE(g::player_pause);
    h.steps(60);
    EXPECT_TRUE(to.active);
    EXPECT_EQ(to.image, 0);
}

TEST_F(Lifts, TheCabinThatBroughtTheHeroInLetsHimOutAndShutsForGood)
{
    enter("room_world_test", 0);
    rt::world().goto_room(rt::Room::find("room_world_test2"));
    h.steps(12);
    player_elevator& cabin = *rt::first<player_elevator>();
    EXPECT_TRUE(cabin.starter);
    EXPECT_FALSE(hero().visible);
    h.steps(60);
    EXPECT_TRUE(hero().visible);
    EXPECT_FALSE(cabin.active);
    h.steps(60 + 50);
    EXPECT_FALSE(cabin.active);
    EXPECT_EQ(cabin.image, cabin.last_frame());
}

using Zones = fixture::Yard;

TEST_F(Zones, TheSideLastTouchedDecides)
{
    enter("room_world_test");
    EXPECT_EQ(g::view_r, 1536);
    auto& zone = *rt::Class::find("world_test_camera_change1").first();
    put(zone.x - 2, 224);
    h.steps(2);
    EXPECT_EQ(g::view_r, 1024);
    EXPECT_EQ(camera().camera_speed_x, 49); // the glide, less this step's return
    put(zone.x + 12, 224);
    h.steps(2);
    EXPECT_EQ(g::view_r, 1536);
    put(zone.x + 200, 224); // leaving the zone keeps what it wrote
    h.steps(5);
    EXPECT_EQ(g::view_r, 1536);
}

} // namespace
