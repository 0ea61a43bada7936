#include "platform/pacing.hpp"

namespace platform {

namespace {
constexpr Nanoseconds half_step = FramePacer::second / FramePacer::steps_per_second / 2;
// No display refreshes faster than this; frames quicker on average mean the present did not wait.
constexpr double fastest_display_frame = FramePacer::second / 330.0;
constexpr int frames_to_judge = 8;
} // namespace

void FramePacer::start(Nanoseconds now)
{
    origin_ = now - half_step;
    next_ = 0;
}

int FramePacer::steps_due(Nanoseconds now)
{
    int n = 0;
    while (n < max_catch_up_ && due(next_) <= now) ++next_, ++n;
    if (due(next_) <= now) {
        // A stall: the steps beyond the cap are not run, and the schedule starts again from this frame.
        dropped_ += (now - due(next_)) * steps_per_second / second + 1;
        origin_ = now - half_step;
        next_ = 1;
    }
    // Keep the step count small so the schedule stays exact for any length of play.
    if (next_ > 1'000'000) {
        origin_ = due(next_);
        next_ = 0;
    }
    run_ += n;
    return n;
}

void FramePacer::frame_unslept(Nanoseconds interval)
{
    if (!present_waits_) return;
    unslept_average_ = unslept_ == 0 ? static_cast<double>(interval) : unslept_average_ * 0.75 + interval * 0.25;
    if (++unslept_ >= frames_to_judge && unslept_average_ < fastest_display_frame) present_waits_ = false;
}

void FramePacer::relearn_present()
{
    present_waits_ = true;
    unslept_ = 0;
    unslept_average_ = 0;
}

} // namespace platform
