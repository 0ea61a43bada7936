#include "platform/pacing.hpp"

namespace platform {

namespace {
// No display refreshes faster than this; a run of quicker frames means the present did not wait. (A driver
// that queues frames may return at once a few times in a row even when it syncs.)
constexpr Nanoseconds fastest_display_frame = FramePacer::second / 330;
constexpr int fast_frames_to_judge = 16;
// Longer gaps are stalls whatever their length; keeps the arithmetic far from overflowing.
constexpr Nanoseconds longest_gap = 3600 * FramePacer::second;
} // namespace

void FramePacer::start(Nanoseconds now)
{
    last_ = now;
    owed_ = step;
    spread_ = 0;
}

// Each frame's time is split into whole steps, nearest to it, and a remainder. On a display near 60 Hz every
// frame brings exactly one step, however much the frames jitter, and the remainders gather until they make a
// step of their own: a display at 59.94 Hz runs two steps in one frame every 1000 frames, once, instead of
// flickering between none and two while the jitter straddles a step. Nothing is lost, so the long-run rate is
// exactly 60 a second on every display.
int FramePacer::steps_due(Nanoseconds now)
{
    Nanoseconds gap = now - last_;
    last_ = now;
    if (gap < 0) gap = 0;
    if (gap > longest_gap) gap = longest_gap;
    Ticks time = gap * steps_per_second;
    Ticks whole = (time + step / 2) / step;
    owed_ += whole * step;
    spread_ += time - whole * step;
    if (spread_ >= step) spread_ -= step, owed_ += step;
    if (spread_ <= -step) spread_ += step, owed_ -= step;

    int n = 0;
    while (n < max_catch_up_ && owed_ >= step) owed_ -= step, ++n;
    if (owed_ >= step) {
        // A stall: the steps beyond the cap are not run, and the rhythm starts again from this frame.
        dropped_ += owed_ / step;
        owed_ = 0;
        spread_ = 0;
    }
    run_ += n;
    return n;
}

Nanoseconds FramePacer::next_step_at() const
{
    Ticks left = step - owed_ - spread_;
    if (left <= 0) return last_;
    return last_ + (left + steps_per_second - 1) / steps_per_second;
}

void FramePacer::frame_unslept(Nanoseconds interval)
{
    fast_frames_ = interval < fastest_display_frame ? fast_frames_ + 1 : 0;
    if (fast_frames_ >= fast_frames_to_judge) present_waits_ = false;
}

void FramePacer::relearn_present()
{
    present_waits_ = true;
    fast_frames_ = 0;
}

} // namespace platform
