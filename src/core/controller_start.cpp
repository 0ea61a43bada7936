/*
 * Puts the program's globals in their starting state, then builds the objects and tables that rest
 * on them. Factory controls come first, then the settings, then the sound gains, window and filter
 * that use those settings. Particle systems and the mission and artifact tables follow, and the
 * storefront is connected last.
 */
#include "core/controller_start.hpp"

#include "core/display.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/neighbours.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "core/save_file.hpp"
#include "core/settings.hpp"
#include "core/storefront/storefront.hpp"

#include "runtime/audio/audio.hpp"

namespace core {

void mission_info()
{
    // Set before the hooks run, so they build their tables with mission 0 current.
    g::current_mission = 0;
    global_stats_reset();
    run(neighbours().global_text);
    // The plain builder stands in only when no owner has supplied one.
    run(neighbours().mission_stats_reset ? neighbours().mission_stats_reset : &default_mission_stats_reset);
    run(neighbours().mission_text);
}

void build_artifact_tables()
{
    // One artifact_create replaces both artifact tables; without it, access and shop fall back
    // separately. The inventory is built either way.
    if (neighbours().artifact_create) {
        neighbours().artifact_create();
    } else {
        run(neighbours().artifact_access ? neighbours().artifact_access : &default_artifact_access);
        run(neighbours().artifact_shop ? neighbours().artifact_shop : &default_artifact_shop);
    }
    run(neighbours().character_inventory_create ? neighbours().character_inventory_create
                                                : &default_character_inventory_create);
}

} // namespace core

void controller_start::on_create()
{
    using namespace core;
    Neighbours& n = neighbours();
    rt::stop_all();
    run(n.palette_swap_init);

    g::easy_mode = true;
    g::on_epic = g::on_gog = g::on_steam = false;
    g::controls_default = g::controls = g::controls_factory;
    g::gamepad_default = g::gamepad_current = g::gamepad_factory;
    g::gamepad_in_use = -1;
    g::gamepad_display = 0;
    // The exists test keeps a second pad controller from being made beside a living one.
    if (!rt::exists<gamepad_controller>()) rt::create<gamepad_controller>(x, y, layer());

    clear_unfinished_writes();
    if (settings_file_exists()) {
        ini_load();
        // A zoom from another display, or written by hand, must not open a window larger than this one.
        if (const int most = largest_zoom(display().display_size()); most > 0 && g::zoom > most) g::zoom = most;
    } else {
        // The chosen settings are written at once, so that the next start finds a file to load.
        first_start_settings();
        ini_save();
    }
    rt::set_group_gain(sound_group1, g::snd_volume);
    rt::set_group_gain(sound_group2, g::snd_volume);

    g::music_track = {};
    g::music_index = {};
    g::lvl_map_music = {};
    g::music_low_gain = 0.2;
    if (!rt::exists<music_controller>()) rt::create<music_controller>(x, y, layer());

    Display& d = display();
    d.set_vsync(g::gui_vsync);
    // The view is 384 by 216, so zoom 3 asks for a window of 1152 by 648.
    d.set_window_size(384 * g::zoom, 216 * g::zoom);
    d.set_interface_scale(g::zoom, g::zoom);
    // Centring waits for the timer, after the new window size has been asked for.
    timers[show_window] = 1;
    if (g::filter_option == 1 && !cls::crt_preset_VGA.exists())
        cls::crt_preset_VGA.create(0, 0, rt::create_layer(0, "CRT"));

    g::level_score = g::level_kills = g::current_score = g::current_kills = 0;
    g::total_score = g::monster_kill_count = 0;
    g::monster_pause = g::player_pause = false;
    g::character = {};
    g::hub_entry = 0;
    // Zero bounds count as unset: the level controller replaces them with the room's full size at
    // room start.
    g::view_top = g::view_bot = g::view_l = g::view_r = 0;

    create_menu_and_blood_systems();
    run(n.damage_particles_create);
    run(n.game_over_particles_create);
    create_level_systems();
    run(n.enemy_particles_create);
    run(n.elite_particles_create);
    run(n.player_particles_create);
    run(n.level_particles_create);
    run(n.score_numbers);

    g::level_type = 0;
    g::lvl_map_name.clear();
    g::lvl_map_type = 0;
    g::mid_start = {};
    g::translations = 15;
    mission_info();
    build_artifact_tables();
    run(n.set_fonts);
    g::current_save = 0;
    connect_storefront(built_storefront());
}

void controller_start::on_timer(int n)
{
    if (n != show_window) return;
    core::display().centre();
    if (g::fullscreen == 1) core::enter_fullscreen();
}

MK_CLASS(controller_start, rt::Instance)
