// The run timer: play time of one mission run, stopped while anything holds the run (core/hold.hpp)
// and while the pause menu freezes the world. Mirrored every second into the run record.
#pragma once
#include "runtime/instance.hpp"

struct timer : rt::Instance {
    double timer_ms = 0; // hundredths, fractional, in [0, 100)
    int timer_seconds = 0;
    int timer_minutes = 0;
    int timer_hours = 0;
    int timer_hours_show = 0; // what the HUD shows: at most 9

    // It lives across the run's rooms, so that the victory screen reads the whole run's time.
    timer() { persistent = true; }
    void on_step() override;
};

namespace core {
/// Copies the run timer into the run record (entries 37 to 40).
void timer_save();
/// Copies the run record's time back into the run timer.
void timer_load();
} // namespace core
