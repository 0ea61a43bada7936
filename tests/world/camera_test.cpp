#include "world_fixture.hpp"

#include "core/neighbours.hpp"
#include "effects/camera_edges.hpp"
#include "effects/screenshake.hpp"

namespace {

using Camera = fixture::Yard;

// A long flat yard: the floor's top is y 400, the room 600 high, so the bounds never stop the view first.
void flat_yard()
{
    fixture::Plan p("room_cam_flat", 3000, 600);
    p.wall(0, 400, 3000, 200).wall(0, 0, 16, 400).put("game_controller", 32, 16).hero(500, 384);
    p.define();
}

void reset_bounds() { g::view_top = g::view_bot = g::view_l = g::view_r = 0; }

TEST_F(Camera, TheLevelControllerMakesTheCameraByItsName)
{
    flat_yard();
    reset_bounds();
    enter("room_cam_flat", 2);
    EXPECT_EQ(core::cls::level_camera.get(), rt::Class::of<level_camera>());
    ASSERT_TRUE(rt::exists<level_camera>());
    // The shakes find it by what it offers and jolt its remembered edges.
    EXPECT_EQ(fx::level_camera_edges(), static_cast<fx::CameraEdges*>(&camera()));
}

TEST_F(Camera, ARoomTheSizeOfTheViewNeverScrolls)
{
    fixture::Plan p("room_cam_small", 384, 216);
    p.wall(0, 200, 384, 16).put("game_controller", 32, 16).hero(40, 184);
    p.define();
    enter("room_cam_small", 2);
    g::view_l = -200, g::view_r = 900, g::view_top = -50, g::view_bot = 700;
    hold_for("right", 120);
    EXPECT_EQ(rt::view().x, 0);
    EXPECT_EQ(rt::view().y, 0);
}

TEST_F(Camera, StandingOnAWideFloorKeepsItsLine24PxAboveTheViewsBottom)
{
    flat_yard();
    reset_bounds();
    enter("room_cam_flat", 60);
    EXPECT_EQ(camera().y_anchor, 400);
    EXPECT_EQ(rt::view().y + 216 - 400, 24);
}

// The hero 6 px inside the end of a floor over a pit: the scan toward the pit finds 20 px of floor and then
// nothing, so the view may sink 101 px below the floor line, and the dead zone places it.
TEST_F(Camera, AtThePitsEdgeTheViewSinksToTheDeadZone)
{
    fixture::Plan p("room_cam_pit", 1200, 600);
    p.wall(0, 400, 500, 200).put("game_controller", 32, 16).hero(487, 384);
    p.define();
    reset_bounds();
    enter("room_cam_pit", 90);
    EXPECT_EQ(camera().wall_distance[0], 20);
    EXPECT_EQ(camera().y_wall_shift, 101 + 400 - 216);
    EXPECT_EQ(rt::view().y, 384 - 108 - 4);
}

TEST_F(Camera, WalkingOnTheViewCatchesUpUntilItMovesWithTheHero)
{
    flat_yard();
    reset_bounds();
    enter("room_cam_flat");
    hold_for("right", 200);
    EXPECT_EQ(camera().camera_speed_x, 1);
    EXPECT_NEAR(hero().x - rt::view().x, 144, 0.5);

    // Turning round: the slow divisor, back to the resting one by 1 a step.
    h.hold("left");
    h.steps(1);
    EXPECT_EQ(camera().camera_speed_x, 99);
    h.steps(79);
    h.release("left");
    EXPECT_EQ(camera().camera_speed_x, 20);
}

// The look-up keeps the hero's feet 32 px above the shown bottom edge, so it needs a view that has sunk below the
// floor: at a pit's edge. (On a wide floor, 24 px above the edge, there is no room for it.)
TEST_F(Camera, HoldingUpLooksUpAfterTwoSecondsAndLettingGoEasesBack)
{
    fixture::Plan p("room_cam_pit", 1200, 600);
    p.wall(0, 400, 500, 200).put("game_controller", 32, 16).hero(487, 384);
    p.define();
    reset_bounds();
    enter("room_cam_pit", 90);
    h.hold("up");
    h.steps(120);
    EXPECT_EQ(camera().stance_shift, 0);
    h.steps(1);
    EXPECT_EQ(camera().stance_shift, -1);
    h.steps(20);
    EXPECT_EQ(camera().stance_shift, -21);
    const double view_y = rt::view().y;
    h.release("up");
    h.steps(1);
    EXPECT_DOUBLE_EQ(camera().stance_shift, -21 * 0.75);
    h.steps(20);
    EXPECT_EQ(camera().stance_shift, 0);
    EXPECT_EQ(rt::view().y, view_y + 21);

    // Looking up stops 32 px short of the feet: 88 px of room, 56 px of look.
    h.hold("up");
    h.steps(300);
    EXPECT_EQ(camera().stance_shift, -56);
    h.release("up");
}

TEST_F(Camera, AFrozenViewStaysUntilFollowingResumesAtOnce)
{
    flat_yard();
    reset_bounds();
    enter("room_cam_flat", 60);
    camera().follow_player = false;
    const double x = rt::view().x;
    hold_for("right", 90);
    g::view_l = 1500;
    h.steps(5);
    EXPECT_EQ(rt::view().x, x);
    camera().follow_player = true;
    camera().instant_camera = true;
    h.steps(1);
    EXPECT_EQ(rt::view().x, 1500);
}

TEST_F(Camera, AShakeJoltsTheViewAndTheCameraEasesItBack)
{
    flat_yard();
    reset_bounds();
    enter("room_cam_flat", 120);
    const double x = rt::view().x;
    create_screenshake_h(1, 3);
    h.steps(2);
    EXPECT_EQ(rt::view().x, x + 3);
    h.steps(2);
    EXPECT_EQ(rt::view().x, x);
}

} // namespace
