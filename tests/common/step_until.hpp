// The tests' wait for a condition: each yard steps the game its own way (one frame, or a frame and a refill of
// the hero's health) and waits by this one loop.
#pragma once

namespace fixture {

/// Takes `step` until `done` holds, at most `limit` times; the steps taken (`limit` when it never held).
template <class Step, class Done> int step_until(Step&& step, Done&& done, int limit)
{
    int n = 0;
    while (!done() && n < limit) step(), ++n;
    return n;
}

} // namespace fixture
