// The hero's movement driven through real key presses in the yard.
#include "player_fixture.hpp"

#include "combat/terrain_classes.hpp"

#include <algorithm>

namespace {

using Yard = fixture::Yard;

/// Holds Jump for `hold` steps and reports the highest rise above the starting row.
double rise_of(Yard& yard, test_hero& hero, int hold)
{
    double start = hero.y, top = hero.y;
    yard.h.hold("z");
    for (int i = 0; i < 60; ++i) {
        if (i == hold) yard.h.release("z");
        yard.h.steps(1);
        top = std::min(top, hero.real_y);
    }
    yard.h.release("z");
    return start - top;
}

TEST_F(Yard, AHeldJumpRisesAbout54PixelsAndATapAbout10)
{
    EXPECT_EQ(hero().grounded, player::on_wall);
    EXPECT_NEAR(rise_of(*this, hero(), 60), 54.4, 0.5);
    settle();
    EXPECT_NEAR(rise_of(*this, hero(), 1), 10.4, 0.5);
}

TEST_F(Yard, RunningTopsOutAt2Point25AndStopsAtOnce)
{
    double x0 = hero().x;
    h.hold("right");
    h.steps(20);
    EXPECT_DOUBLE_EQ(hero().move_speed, 2.25);
    h.release("right");
    double x1 = hero().x;
    h.steps(1);
    EXPECT_EQ(hero().x, x1); // letting go stops the hero at once
    EXPECT_GT(x1 - x0, 30);
    EXPECT_EQ(hero().facing(), 1);
    h.hold("left");
    h.hold("right");
    h.steps(2);
    EXPECT_EQ(hero().x, x1); // both held: no move, facing right
    EXPECT_EQ(hero().facing(), 1);
}

TEST_F(Yard, AJumpJustAfterWalkingOffALedgeStillCounts)
{
    // The shelf's right edge is x 480, 32 px above the ground. Walk off it and press Jump in the n-th step in the
    // air: the first four still count as on the ground.
    struct Case {
        int steps_after;
        bool jumps;
    };
    for (Case c : {Case{2, true}, Case{4, true}, Case{5, false}}) {
        put(470, 192);
        ASSERT_EQ(hero().grounded, player::on_wall);
        h.hold("right");
        for (int i = 0; i < 40 && hero().grounded != player::in_air; ++i) h.steps(1);
        h.release("right");
        h.steps(c.steps_after - 2); // the loop has run the first step in the air
        h.hold("z");
        h.steps(1);
        EXPECT_EQ(hero().v_move < 0, c.jumps) << c.steps_after << " steps after leaving the ledge";
        h.release("z");
        settle();
    }
}

TEST_F(Yard, AJumpPressedBeforeLandingIsTakenOnLandingWhileHeld)
{
    for (bool keep_holding : {true, false}) {
        put(64, 120); // falls about 104 px
        hero().y = hero().real_y = 100;
        hero().v_move = 0;
        h.steps(1);
        // Press 8 steps before the landing step, counted from a measured fall.
        int fall = 0;
        {
            // Measure how many steps the fall takes with a snapshot of the world.
            rt::Snapshot s = rt::world().snapshot();
            while (hero().grounded == player::in_air && fall < 200) h.steps(1), ++fall;
            rt::world().restore(s);
        }
        ASSERT_GT(fall, 10);
        h.steps(fall - 8);
        h.hold("z");
        h.steps(keep_holding ? 10 : 2);
        if (!keep_holding) h.release("z"), h.steps(8);
        EXPECT_EQ(hero().v_move < 0 || hero().y < 200, keep_holding) << (keep_holding ? "held" : "released");
        h.release("z");
        settle();
    }
}

TEST_F(Yard, DownAndJumpDropThroughALedgeButNotThroughTheGround)
{
    put(200, 150);
    ASSERT_EQ(hero().grounded, player::on_platform);
    ASSERT_EQ(hero().box().bottom, 192);
    h.hold("down");
    h.hold("z");
    h.steps(20);
    h.release("z");
    h.release("down");
    settle();
    EXPECT_EQ(hero().box().bottom, 240);
    // On the ground, a wall, the same keys make an ordinary jump and never sink the hero.
    h.hold("down");
    h.hold("z");
    h.steps(40);
    h.release("z");
    h.release("down");
    settle();
    EXPECT_EQ(hero().box().bottom, 240);
}

TEST_F(Yard, JumpingUpThroughALedgeLandsOnIt)
{
    put(200, 224);
    rise_of(*this, hero(), 60);
    settle();
    EXPECT_EQ(hero().box().bottom, 192);
}

TEST_F(Yard, AHeroRollsThroughACrawlSpaceAndOut)
{
    // The slab from x 576 to 672 leaves 16 px beneath it: only a roll gets through, and it must end beyond.
    put(552, 224);
    h.hold("right");
    h.press("c");
    h.steps(60);
    h.release("right");
    h.steps(60);
    EXPECT_FALSE(hero().evade);
    EXPECT_GT(hero().x, 672);
}

TEST_F(Yard, ARollIntoAWallEnds)
{
    // Rolling right against the end wall must not count the wall beside the body as a ceiling.
    put(735, 224);
    h.hold("right");
    h.press("c");
    h.steps(50);
    EXPECT_FALSE(hero().evade);
    h.release("right");
}

TEST_F(Yard, TheHeroIsCrushedByAWallThatClosesOnHimEvenAt0Hp)
{
    for (double hp : {1.0, 0.0}) {
        put(300, 224);
        hero().hp = hp;
        hero().hit_cd = hero().hit_cd_max;
        g::player_pause = false;
        auto* w = rt::create<wall_unstable>(hero().x - 16, hero().y - 16);
        w->xscale = 2, w->yscale = 3;
        hero().player_unstuck();
        EXPECT_LT(hero().hp, 0) << "at hp " << hp;
        w->destroy();
        // The fallen hero's next life.
        rt::each<rt::Instance>([](rt::Instance& i) {
            if (i.cls().name() == "player_game_over") i.destroy();
        });
        hero().hp = 1;
        hero().respawn_reset();
    }
}

TEST_F(Yard, AHoldOnTheHeroEndsWithARestartOrANewRoom)
{
    hero().rooted = true;
    hero().respawn_reset();
    EXPECT_FALSE(hero().rooted);
    hero().rooted = true;
    h.room("room_combat_test");
    h.steps(1);
    EXPECT_FALSE(hero().rooted);
    h.hold("right");
    h.steps(10);
    EXPECT_GT(hero().move_speed, 0);
}

} // namespace
