/*
 * Creates bolts, sparkles and circle waves through their create functions, runs the game a known
 * number of steps and compares the live instances and the drawn picture with numbers worked out by
 * hand. Tests that take a pointer with rt::first do so right after creating the effect, so an
 * earlier one of that type has to be gone by then. The picture is read only after a step, because
 * ink_at looks at the last finished one.
 */
#include "effects/circle_wave.hpp"
#include "effects/lightning.hpp"
#include "effects/sparkle.hpp"
#include "effects_fixture.hpp"

#include <cmath>

using LineEffects = EffectsTest;

// (cycles + 1) shapes of `duration` steps each, then gone; the shape changes exactly at each cycle's end.
TEST_F(LineEffects, BoltShowsOneShapePerCycleAndEndsOnTime)
{
    struct Case {
        int cycles, duration, lives;
    };
    // With 3 cycles of 3 steps the bolt lives (3 + 1) x 3 = 12 steps: new shapes after steps 3, 6
    // and 9, gone after step 12.
    for (Case c : {Case{0, 5, 5}, Case{3, 3, 12}, Case{4, 4, 20}, Case{2, 1, 3}}) {
        create_lightning(
            {.from = {10, 10}, .to = {300, 40}, .cycles = c.cycles, .duration = c.duration, .colour = rt::c_white});
        auto* bolt = rt::first<lightning>();
        ASSERT_NE(bolt, nullptr);
        // A copy, not a reference: the bolt rewrites its own array, and a reference would equal it
        // at every step.
        std::vector<double> shape = bolt->l_array_x;
        int changes = 0;
        for (int s = 1; s < c.lives; ++s) {
            steps(1);
            // Asserted before the array is read, since the pointer must not be used once the bolt
            // has gone.
            ASSERT_TRUE(rt::exists<lightning>()) << c.cycles << " cycles of " << c.duration << ", step " << s;
            if (bolt->l_array_x == shape) continue;
            EXPECT_EQ(s % c.duration, 0) << "a new shape in the middle of a cycle, step " << s;
            ++changes;
            shape = bolt->l_array_x;
        }
        EXPECT_EQ(changes, c.cycles);
        steps(1);
        EXPECT_FALSE(rt::exists<lightning>()) << c.cycles << " cycles of " << c.duration;
    }
}

TEST_F(LineEffects, BoltPointsLeaveTheLineByOneOrTwoUnits)
{
    // 480 units in segments of 32 make 15 segments and so 14 inner points, the first due at x 32
    // and the last at 448. A duration of 1 gives a new shape to measure on each step.
    create_lightning(
        {.from = {0, 100}, .to = {480, 100}, .cycles = 100000, .duration = 1, .colour = rt::c_white, .segment = 32});
    auto* bolt = rt::first<lightning>();
    ASSERT_EQ(bolt->segments, 15);
    ASSERT_EQ(bolt->segment_random, 6);
    for (int step = 0; step < 20; ++step) {
        for (int i = 0; i < bolt->segments - 1; ++i) {
            double dx = std::abs(bolt->l_array_x[i] - 32.0 * (i + 1));
            double dy = std::abs(bolt->l_array_y[i] - 100);
            EXPECT_TRUE(dx == 6 || dx == 12) << dx;
            EXPECT_TRUE(dy == 6 || dy == 12) << dy;
        }
        steps(1);
    }
    EXPECT_TRUE(rt::exists<lightning>()); // 100000 cycles: standing until its caller removes it
}

TEST_F(LineEffects, ShortBoltStaysStraightAndBadSegmentSizeKeeps48)
{
    // The size of -5 is replaced by 48, and a run of 30 fits into one segment, which has no inner
    // point to push aside. The bolt lives (3 + 1) x 2 = 8 steps, so it is still drawn in all 7
    // checked here.
    create_lightning(
        {.from = {100, 100}, .to = {130, 100}, .cycles = 3, .duration = 2, .colour = rt::c_white, .segment = -5});
    auto* bolt = rt::first<lightning>();
    EXPECT_EQ(bolt->segment_size, 48);
    EXPECT_EQ(bolt->segments, 1);
    for (int s = 0; s < 7; ++s) {
        steps(1);
        for (int x = 101; x < 130; ++x) {
            bool lit = ink_at(x, 99) == rt::ega::white || ink_at(x, 100) == rt::ega::white;
            bool off_line = ink_at(x, 97) == rt::ega::white || ink_at(x, 102) == rt::ega::white;
            EXPECT_TRUE(lit && !off_line) << "x " << x << " step " << s;
        }
    }
}

// Flat bolts are doubled one pixel down, steep ones and exact diagonals one pixel right.
TEST_F(LineEffects, DoubledBoltThickensAcrossItsRun)
{
    // One arc is re-aimed between calls, so each bolt must settle its offset from the ends it was
    // created with.
    bolt arc{.from = {0, 0}, .to = {100, 20}, .cycles = 1, .duration = 5, .colour = rt::c_white};
    create_lightning2(arc);
    arc.to.x = 20, arc.to.y = 100;
    create_lightning2(arc);
    arc.to.x = 50, arc.to.y = 50;
    create_lightning2(arc);
    auto bolts = rt::Class::of<lightning2>().list();
    ASSERT_EQ(bolts.size(), 3u);
    auto offset = [](rt::Instance* i) {
        auto* b = static_cast<lightning2*>(i);
        return std::pair{b->add_x, b->add_y};
    };
    EXPECT_EQ(offset(bolts[0]), (std::pair{0, 1}));
    EXPECT_EQ(offset(bolts[1]), (std::pair{1, 0}));
    EXPECT_EQ(offset(bolts[2]), (std::pair{1, 0}));
}

TEST_F(LineEffects, SparklesLiveTheirTimingAndShrinkIntoTheEndPoint)
{
    create_sparkle(200, 100, 100, 100, 4, rt::c_white);
    create_sparkle(50, 50, 60, 60, 0, rt::c_white); // nothing to show: gone after one step
    create_double_sparkle_x(300, 150, 340, 150, 3, rt::c_white, 2);
    int lengths[5];
    for (int s = 0; s < 5; ++s) {
        steps(1);
        EXPECT_TRUE(rt::exists<sparkle>() || s == 4);
        int n = 0;
        // Row 100 is the first sparkle's own row; the other two effects start on rows 50 and 150.
        for (int x = 90; x < 220; ++x) n += ink_at(x, 100) == rt::ega::white;
        lengths[s] = n;
        if (s == 0) {
            EXPECT_EQ(rt::count<sparkle>(), 1) << "the sparkle of timing 0 went after one step";
        }
    }
    // Steps 1-3 draw ever shorter streaks ending at x 100; the fourth has shrunk away.
    EXPECT_GT(lengths[0], lengths[1]);
    EXPECT_GT(lengths[1], lengths[2]);
    EXPECT_GT(lengths[2], 0);
    EXPECT_EQ(lengths[3], 0);
    EXPECT_EQ(ink_at(100, 100), rt::ega::black);
    EXPECT_FALSE(rt::exists<sparkle>());
    EXPECT_TRUE(rt::exists<double_sparkle_x>()); // 2 x 3 + 1 = 7 steps
    // Five steps have run in the loop; these two complete the seven.
    steps(2);
    EXPECT_FALSE(rt::exists<double_sparkle_x>());
}

TEST_F(LineEffects, CircleWaveGrowsThroughItsColoursAndHoldsWhileMonstersPause)
{
    create_circle_wave(150, 100, 1, 4, 4, 19);
    auto* wave = rt::first<circle_wave>();
    std::vector<double> radii;
    std::vector<rt::Colour> colours;
    for (int s = 0; s < 19; ++s) {
        steps(1);
        radii.push_back(wave->circle_r);
        colours.push_back(wave->circle_color_current);
        // After the tenth step the radius is 4 + 4 x 9 = 40. The 30 paused steps must change
        // neither radius nor colour, nor use up any of the wave's 19 steps.
        if (s == 9) {
            g::monster_pause = true;
            steps(30);
            EXPECT_EQ(wave->circle_r, radii.back());
            EXPECT_EQ(wave->circle_color_current, colours.back());
            g::monster_pause = false;
        }
    }
    for (int k = 0; k < 19; ++k) EXPECT_EQ(radii[k], 4 + 4 * k);
    const auto& set = circle_wave::colour_set(1);
    for (int k = 0; k < 19; ++k) EXPECT_EQ(colours[k], set[k <= 6 ? 0 : k <= 12 ? 1 : 2]) << "step " << k;
    int red_on_row = 0; // the last ring, in the late colour
    // The last radius is 4 + 4 x 18 = 76, so the ring crosses this row near x 150 + 76 = 226.
    for (int x = 220; x <= 230; ++x) red_on_row += ink_at(x, 100) == rt::ega::red;
    EXPECT_GT(red_on_row, 0);
    steps(1);
    EXPECT_FALSE(rt::exists<circle_wave>());

    create_circle_wave(500, 200, 7, 168, -16, 8); // the kraken's suction ring contracts
    auto* ring = rt::first<circle_wave>();
    steps(1);
    // The first step shows the starting radius unchanged; the change of -16 applies from the
    // second.
    EXPECT_EQ(ring->circle_r, 168);
    steps(1);
    EXPECT_EQ(ring->circle_r, 152);
}
