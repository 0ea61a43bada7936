// How many world steps each display frame runs. The world takes exactly 60 steps a second whatever the display
// does: a fixed schedule on a steady clock decides, and the display repeats or drops pictures, never steps.
// Pure arithmetic on time stamps, so every display rate can be tried without one.
#pragma once
#include <cstdint>

namespace platform {

using Nanoseconds = std::int64_t;

class FramePacer {
public:
    static constexpr int steps_per_second = 60;
    static constexpr Nanoseconds second = 1'000'000'000;

    /// After a stall, at most this many steps catch up in one frame; the rest of the backlog is dropped.
    explicit FramePacer(int max_catch_up = 5) : max_catch_up_(max_catch_up < 1 ? 1 : max_catch_up) {}

    /// The first frame, at `now`, runs one step at once.
    void start(Nanoseconds now);
    /// The steps to run in a frame that begins at `now` (not before the previous frame).
    int steps_due(Nanoseconds now);
    /// When the next step falls due: the time to sleep until when nothing else waits.
    Nanoseconds next_step_at() const;

    /// A frame that presented and did not sleep took `interval` from the previous one. With vertical sync on,
    /// the present should wait for the display; when frames come far faster than any display (some drivers and
    /// hidden windows ignore the sync), the loop must sleep instead.
    void frame_unslept(Nanoseconds interval);
    bool present_waits() const { return present_waits_; }
    /// Forget what was learnt of the present (the window or its sync changed).
    void relearn_present();

    std::int64_t steps_run() const { return run_; }
    std::int64_t steps_dropped() const { return dropped_; }

private:
    // Time is counted in sixtieths of a nanosecond, so a step is a whole number of them.
    using Ticks = std::int64_t;
    static constexpr Ticks step = second;

    int max_catch_up_;
    Nanoseconds last_ = 0;
    Ticks owed_ = 0;   // whole steps' worth of time the frames have brought, not yet run
    Ticks spread_ = 0; // the rest of the frames' time, always within one step either way
    std::int64_t run_ = 0, dropped_ = 0;
    bool present_waits_ = true;
    int fast_frames_ = 0;
};

} // namespace platform
