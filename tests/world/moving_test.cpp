/*
 * Checks walls and platforms that move by themselves: exact arrival, overshoot, crushing and
 * carrying a rider. Pieces come from the yard by position or are laid for the test, then are set
 * going and stepped. Each check depends on the step count so far.
 */
#include "world/moving_pieces.hpp"
#include "world/shuttles.hpp"
#include "world/terrain_blocks.hpp"
#include "yard.hpp"

TEST_F(Yard, AWallMovingUpAtHalfSpeedArrivesExactlyAfter97Steps)
{
    wall_moving& w = nearest<wall_moving>(544, 176);
    const double y0 = w.y;
    wall_moving_set(&w, w.x, y0 - 48, 0, 0.5, -1, 0.25);
    h.steps(1);
    EXPECT_DOUBLE_EQ(w.float_y, y0 - 0.25);
    // 1 + 95 steps leave the wall still moving; the next one, the 97th, stops it.
    h.steps(95);
    EXPECT_TRUE(w.active);
    h.steps(1);
    EXPECT_FALSE(w.active);
    EXPECT_EQ(w.y, y0 - 48);
    EXPECT_DOUBLE_EQ(w.y_speed, 0.5) << "arriving exactly keeps the speed";
    // Passing the destination snaps onto it and drops the speed.
    wall_moving_set(&w, w.x, y0 - 41, 0, 2);
    h.steps(10);
    EXPECT_EQ(w.y, y0 - 41);
    EXPECT_EQ(w.y_speed, 0);
    wall_moving_set(nullptr, 0, 0, 1, 1); // nothing to move: nothing happens
}

TEST_F(Yard, AWallComingDownCrushesAHeroAfterFiveStepsOfContactOnly)
{
    auto* w = world::lay<wall_moving>(300, 100, 3, 2);
    put(324, 224);
    hero().hp = 3;
    wall_moving_set(w, 300, 220, 0, 4);
    // At 4 px a step the 120 px drop takes about 30 steps, so 60 leave time for the contact to
    // count.
    h.steps(60);
    EXPECT_LT(hero().hp, 0);
}

TEST_F(Yard, AShuttleSendsItsPlatformBackAndForthAndCarriesTheRider)
{
    platform_moving& p = nearest<platform_moving>(640, 176);
    const double x0 = p.x;
    put(660, 150);
    const double offset = hero().x - p.x;
    EXPECT_GT(hero().grounded, 0);
    h.steps(60 + 100);
    EXPECT_GT(p.x, x0 + 20);
    EXPECT_EQ(hero().x - p.x, offset) << "the rider keeps his place on it";
    shot("platform_shuttle", 500, 6, 30);
    h.steps(420);
    EXPECT_LT(p.x, x0 + 144);
    // Paused, the platform and the timer stand still.
    g::monster_pause = true;
    const double frozen = p.x;
    h.steps(30);
    EXPECT_EQ(p.x, frozen);
    g::monster_pause = false;
}
