/*
 * Keeps world snapshots in a map outside the world, and saves or loads when a request flag is set
 * at the start of a step. A load first writes the run's clock and restart count to the side file,
 * then restores the snapshot. The repair reapplies the settings, rebuilds the screen filter and
 * particle systems, and takes the clock and count back from the side file.
 */
#include "core/quick_save.hpp"

#include "core/display.hpp"
#include "core/game_controller.hpp"
#include "core/neighbours.hpp"
#include "core/particle_systems.hpp"
#include "core/run_timer.hpp"
#include "core/settings.hpp"
#include "core/storefront/steam_controller.hpp"

#include <map>

namespace core {
namespace {
std::map<int, rt::Snapshot>& store()
{
    static std::map<int, rt::Snapshot> held;
    return held;
}
int next_key = 1;
} // namespace

int store_quick_save(int key, rt::Snapshot snapshot)
{
    // Zero or less draws a fresh key; an existing key has its snapshot replaced.
    if (key <= 0) key = next_key++;
    store()[key] = std::move(snapshot);
    return key;
}

const rt::Snapshot* quick_save_of(int key)
{
    auto it = store().find(key);
    return it == store().end() ? nullptr : &it->second;
}

void free_quick_save(int key) { store().erase(key); }

} // namespace core

void game_controller::on_begin_step()
{
    if (qs) quick_save_now();
    if (ql) quick_load_now();
}

void game_controller::quick_save_now()
{
    // These fields are set before the snapshot, so that the copy holds them too: a restored world
    // has quick_save set, no save request pending and the repair timer running.
    quick_save = true;
    qs = false;
    timers[repair_after_snapshot] = 1;
    // The key is chosen before the snapshot, so that the copy inside it names its own buffer.
    if (quick_save_buffer == 0) quick_save_buffer = core::store_quick_save(0, {});
    core::store_quick_save(quick_save_buffer, rt::world().snapshot());
}

bool game_controller::can_quick_load() const
{
    const rt::Snapshot* snapshot = core::quick_save_of(quick_save_buffer);
    // The key is first reserved with an empty snapshot, so finding an entry does not yet mean
    // there is something to restore.
    return quick_save && snapshot && !snapshot->empty();
}

void game_controller::quick_load_now()
{
    ql = false;
    if (!can_quick_load()) return;
    const rt::Snapshot* snapshot = core::quick_save_of(quick_save_buffer);
    core::delete_quick_load_file();
    // The clock and count must reach the file before the restore, which puts the snapshot's older
    // values in their place.
    if (const ::timer* t = rt::first<::timer>())
        core::write_quick_load_file(t->timer_hours, t->timer_minutes, t->timer_seconds, t->timer_ms, restarts);
    else
        core::write_quick_load_file(0, 0, 0, 0, restarts);
    core::clear_level_particles();
    rt::world().restore(*snapshot);
}

void game_controller::repair_after_restore()
{
    ql = false;
    core::ini_reapply();
    for (rt::Instance* m : core::cls::monster.get().list()) m->on_user(core::restore_sound_emitter);
    if (rt::Instance* crt = core::cls::crt_preset_VGA.first()) {
        if (g::filter_option < 1) {
            crt->destroy();
        } else {
            crt->on_clean_up();
            crt->on_create();
            crt->on_room_start();
        }
    } else if (g::filter_option > 0) {
        if (core::on_steam_deck()) {
            core::display().set_fullscreen(false);
            core::display().set_window_size(384, 216);
            timers[4] = 1;
        }
        core::cls::crt_preset_VGA.create(0, 0, rt::layer_or_create("CRT", 0));
    }
    core::place_particle_systems();
    core::clear_level_particles();
    core::run(core::neighbours().palette_swap_init);
    core::QuickLoadCarry carry{};
    ::timer* t = rt::first<::timer>();
    // The restored clock fills in for a field the side file lacks.
    if (t)
        carry = {static_cast<double>(t->timer_hours), static_cast<double>(t->timer_minutes),
                 static_cast<double>(t->timer_seconds), t->timer_ms, restarts};
    else
        carry.restarts = restarts;
    if (core::take_quick_load_file(carry)) {
        if (t) {
            t->timer_hours = static_cast<int>(carry.hours);
            t->timer_minutes = static_cast<int>(carry.minutes);
            t->timer_seconds = static_cast<int>(carry.seconds);
            t->timer_ms = carry.hundredths;
            t->timer_hours_show = std::min(t->timer_hours, 9);
        }
        // The count comes from just before the load, so it keeps growing over repeated loads of
        // one snapshot: 3 becomes 4, whatever the snapshot held.
        restarts = carry.restarts + 1;
    }
}
