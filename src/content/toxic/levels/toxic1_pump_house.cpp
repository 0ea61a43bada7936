/*
 * Empties the pool in stages driven by timers: destroying the lever arms the drain's first timer,
 * and each stage then arms the next, from pistons and sinking pool to wall screen to removal. The
 * objects find one another by class or position, and the drain keeps a reference to the pool
 * alone. as_done() gives the drained state in one call, without the timers.
 */
#include "content/toxic/levels/toxic1_pump_house.hpp"

#include "content/toxic/levels/works_events.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/globals.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"
#include "world/trigger_box.hpp"
#include "world/water_hazards.hpp"

#include <cmath>
#include <vector>

MK_CLASS(toxic1_pump, rt::Instance)
MK_CLASS(toxic1_monitor, toxic_monitor)
MK_CLASS(toxic1_lever_pump, lever_active)
MK_CLASS(toxic1_pump_drain, timed_trigger)

// The room stretches the 16-px box over the place it watches.
toxic1_pump_drain::toxic1_pump_drain() { sprite = world::spr_trigger_box; }

namespace {
const rt::Sound snd_power_on_1{"snd_power_on_1"};
} // namespace

// ---- The pistons

toxic1_pump::toxic1_pump()
{
    sprite = spr_toxic1_pump;
    image_speed = 0;
}

void toxic1_pump::on_step()
{
    if (!active || ++frame < frame_speed) return;
    y += pixel_speed;
    const double travelled = y - ystart;
    if (pixel_speed > 0 ? travelled >= y_shift : travelled <= -y_shift) {
        // Set to the exact end of the stroke, since a move of 2 or 4 px can overshoot it.
        y = ystart + (pixel_speed > 0 ? y_shift : -y_shift);
        pixel_speed = -pixel_speed;
    }
    frame = 0;
    if (++speed_up < speed_up_max) return;
    speed_up = 0;
    // The wait shrinks first, from 15 steps to 2 over 52 moves; then the move doubles to 2 px
    // after the 56th and to 4 px after the 60th. Doubling keeps the sign, so the direction holds.
    if (frame_speed > 2)
        --frame_speed;
    else if (std::abs(pixel_speed) < 4)
        pixel_speed *= 2;
}

// ---- The wall screen

void toxic1_monitor::on_timer(int n)
{
    if (n == switch_over) clear = true;
    if (n == restart) image_speed = 1;
}

void toxic1_monitor::on_animation_end()
{
    if (!clear) return;
    if (clear_cycles == 0) {
        show(spr_toxic_monitor2, 0);
        timers[restart] = 15;
    }
    // Switching the picture counts as 1, so the third end of the new picture makes 4 and removes
    // the screen.
    if (++clear_cycles > 3) destroy();
}

// ---- The lever and the drain

void toxic1_lever_pump::on_destroy()
{
    lever_active::on_destroy();
    if (auto* drain = rt::first<toxic1_pump_drain>()) drain->timers[toxic1_pump_drain::start] = 10;
}

void toxic1_pump_drain::on_create() { visible = false; }

void toxic1_pump_drain::start_pumps()
{
    rt::each<toxic1_pump>([](toxic1_pump& p) { p.active = true; });
    toxic::remove_all<drowning_barrel>();
    toxic::remove_all<toxic_bg_floating_barrel1>();
}

void toxic1_pump_drain::as_done()
{
    auto* drain = rt::first<toxic1_pump_drain>();
    if (!drain) return;
    start_pumps();
    if (auto* pool = drain->place<toxic_acid>(drain->x, drain->y)) pool->destroy();
    toxic::remove_all<toxic1_monitor>();
    drain->destroy(); // before the lever, whose going would start it
    toxic::remove_all<toxic1_lever_pump>();
}

void toxic1_pump_drain::on_timer(int n)
{
    switch (n) {
    case start:
        hold.take(Hold::timer_only, *this);
        start_pumps();
        if (auto* pool = place<toxic_acid>(x, y)) {
            acid = pool;
            // Down past the bottom of the room, at the pool's own pace, once the pumps have run a while.
            pool->move_to(rt::world().room_height() + 16, sink_after);
        }
        rt::play_sound(snd_power_on_1, {.priority = 30});
        timers[monitor] = monitor_after;
        break;
    case monitor:
        if (auto* screen = rt::first<toxic1_monitor>()) screen->timers[toxic1_monitor::switch_over] = 5;
        timers[done] = done_after;
        break;
    case done:
        hold.end();
        // The pool has been moving away since the start stage, so it is reached by the stored
        // reference and not by a second place() lookup.
        acid.destroy();
        destroy();
        break;
    }
}
