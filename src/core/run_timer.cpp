/*
 * Counts play time in hundredths, carries it up to hours, and copies the clock to and from the run
 * record.
 */
#include "core/run_timer.hpp"

#include "core/global_stats.hpp"
#include "core/hold.hpp"
#include "runtime/world.hpp"

#include <algorithm>

void timer::on_step()
{
    if (core::run_held()) return;
    // Counts on 60 steps a second: each step adds about 1.67 hundredths.
    timer_ms += 100.0 / 60.0;
    if (timer_ms < 100) return;
    // Taking off 100 instead of setting 0 keeps the part beyond the full second, so the clock does
    // not lose time.
    timer_ms -= 100;
    if (++timer_seconds >= 60) {
        timer_seconds -= 60;
        if (++timer_minutes >= 60) {
            timer_minutes -= 60;
            ++timer_hours;
            timer_hours_show = std::min(timer_hours, 9);
        }
    }
    // The early returns above let this run only when a second is full.
    core::timer_save();
}

MK_CLASS(timer, rt::Instance)

namespace core {

void timer_save()
{
    const ::timer* t = rt::first<::timer>();
    if (!t) return;
    GlobalStats& s = g::global_stats;
    s[run_hours] = t->timer_hours;
    s[run_minutes] = t->timer_minutes;
    s[run_seconds] = t->timer_seconds;
    s[run_hundredths] = t->timer_ms;
}

void timer_load()
{
    ::timer* t = rt::first<::timer>();
    if (!t) return;
    const GlobalStats& s = g::global_stats;
    // A damaged record must not make a clock that never carries: keep each field in its range.
    t->timer_hours = static_cast<int>(std::clamp(s[run_hours], 0.0, 1e6));
    t->timer_minutes = static_cast<int>(std::clamp(s[run_minutes], 0.0, 59.0));
    t->timer_seconds = static_cast<int>(std::clamp(s[run_seconds], 0.0, 59.0));
    // The top is 99.999 because clamp includes its bounds and the field must stay below 100.
    t->timer_ms = std::clamp(s[run_hundredths], 0.0, 99.999);
    t->timer_hours_show = std::min(t->timer_hours, 9);
}

} // namespace core
