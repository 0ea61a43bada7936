#include "platform/pacing.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>

namespace {

using platform::FramePacer;
using platform::Nanoseconds;
constexpr Nanoseconds ms = 1'000'000, second = FramePacer::second;

// A repeatable jitter of up to +-`amount`.
struct Jitter {
    std::uint64_t state = 12345;
    Nanoseconds amount;
    Nanoseconds next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<Nanoseconds>((state >> 33) % static_cast<std::uint64_t>(2 * amount + 1)) - amount;
    }
};

// A display with vertical sync: a frame every 1/hz seconds, each a little early or late.
std::map<int, int> run_synced(FramePacer& pacer, double hz, double seconds, Nanoseconds jitter, std::int64_t& steps)
{
    std::map<int, int> frames_by_steps;
    Jitter j{.amount = jitter};
    const Nanoseconds start = 5 * second;
    pacer.start(start);
    steps = 0;
    for (std::int64_t f = 0; f < static_cast<std::int64_t>(hz * seconds); ++f) {
        int n = pacer.steps_due(start + static_cast<Nanoseconds>(f * second / hz) + (f ? j.next() : 0));
        if (f > 0) ++frames_by_steps[n]; // the first frame always runs one
        steps += n;
    }
    return frames_by_steps;
}

TEST(FramePacer, SixtyStepsASecondOnEveryDisplayWithSync)
{
    struct Case {
        double hz;
        int fewest, most; // steps in one frame
    };
    // 60 Hz: one step every frame, even with a jitter of 2 ms; 50 Hz: 6 steps in 5 frames; 75 Hz: 4 in 5 ...
    const Case cases[] = {{60, 1, 1}, {50, 1, 2}, {75, 0, 1}, {120, 0, 1}, {144, 0, 1}, {30, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        FramePacer pacer;
        std::int64_t steps = 0;
        auto frames = run_synced(pacer, c.hz, 20, 2 * ms, steps);
        EXPECT_EQ(frames.begin()->first, c.fewest);
        EXPECT_EQ(frames.rbegin()->first, c.most);
        EXPECT_NEAR(static_cast<double>(steps), 1200, 1);
        EXPECT_EQ(pacer.steps_dropped(), 0);
    }
    // A display slightly off 60 Hz gains or loses a step only where it must, once, not flickering between
    // none and two while the jitter straddles a step.
    for (double hz : {59.94, 60.05}) {
        SCOPED_TRACE(hz);
        FramePacer pacer;
        std::int64_t steps = 0;
        auto frames = run_synced(pacer, hz, 100, 2 * ms, steps);
        std::int64_t frame_count = static_cast<std::int64_t>(hz * 100);
        EXPECT_NEAR(static_cast<double>(steps), 60.0 * frame_count / hz, 1.0);
        int needed = static_cast<int>(std::abs(steps - frame_count));
        EXPECT_EQ(frames[hz < 60 ? 2 : 0], needed);
        EXPECT_EQ(frames[hz < 60 ? 0 : 2], 0);
    }
}

TEST(FramePacer, WithoutSyncEachWakeRunsOneStep)
{
    // The loop sleeps until the next step is due and wakes up to 1.5 ms late.
    FramePacer pacer;
    Jitter late{.amount = 750'000};
    Nanoseconds now = 7 * second;
    pacer.start(now);
    EXPECT_EQ(pacer.steps_due(now), 1);
    std::int64_t steps = 1;
    while (now < 7 * second + 20 * second) {
        now = pacer.next_step_at() + 750'000 + late.next();
        ASSERT_EQ(pacer.steps_due(now), 1);
        ++steps;
    }
    EXPECT_NEAR(static_cast<double>(steps), 1200, 1);
    // Waking far too early runs nothing, and the step is still due at its time.
    Nanoseconds due = pacer.next_step_at();
    EXPECT_EQ(pacer.steps_due(due - 10 * ms), 0);
    EXPECT_EQ(pacer.next_step_at(), due);
    EXPECT_EQ(pacer.steps_due(due), 1);
}

TEST(FramePacer, StallsCatchUpAtMostFiveStepsThenDropTheRest)
{
    struct Case {
        Nanoseconds stall;
        int steps_after, dropped;
    };
    // After a stall the rhythm is one step a frame again at once: the schedule restarts from the late frame.
    const Case cases[] = {
        {50 * ms, 3, 0}, {83 * ms, 5, 0}, {100 * ms, 5, 1}, {1000 * ms, 5, 55}, {60 * second, 5, 3595}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stall);
        FramePacer pacer;
        Nanoseconds t = 0;
        pacer.start(t);
        for (int f = 0; f <= 10; ++f) ASSERT_EQ(pacer.steps_due(t = f * second / 60), 1);
        t += c.stall;
        EXPECT_EQ(pacer.steps_due(t), c.steps_after);
        EXPECT_EQ(pacer.steps_dropped(), c.dropped);
        for (int f = 1; f <= 120; ++f) ASSERT_EQ(pacer.steps_due(t + f * second / 60 + (f % 2 ? ms : -ms)), 1) << f;
    }
    FramePacer single(1);
    single.start(0);
    EXPECT_EQ(single.steps_due(second), 1);
}

TEST(FramePacer, LearnsWhenTheSyncDoesNotWait)
{
    FramePacer pacer;
    for (int i = 0; i < 100; ++i) pacer.frame_unslept(second / 60);
    EXPECT_TRUE(pacer.present_waits());
    for (int i = 0; i < 100; ++i) pacer.frame_unslept(second / 240);
    EXPECT_TRUE(pacer.present_waits());       // a 240 Hz display does wait
    for (int round = 0; round < 3; ++round) { // a few quick frames in a row happen with queued presents
        for (int i = 0; i < 10; ++i) pacer.frame_unslept(ms / 3);
        pacer.frame_unslept(second / 60);
    }
    EXPECT_TRUE(pacer.present_waits());
    for (int i = 0; i < 16; ++i) pacer.frame_unslept(ms / 3);
    EXPECT_FALSE(pacer.present_waits());
    pacer.frame_unslept(second / 60); // once judged, the loop sleeps and learns no more until told
    EXPECT_FALSE(pacer.present_waits());
    pacer.relearn_present();
    EXPECT_TRUE(pacer.present_waits());
}

} // namespace
