/*
 * Carries a mission run from room to room, holding the live score and loot beside a copy taken at
 * the last checkpoint. A checkpoint save copies live to checkpoint and also fills the run record
 * in g::global_stats, which is then saved. A restart goes the other way: the restart flag is set
 * first, and the next room start copies the checkpoint back and moves the hero. continue_run
 * rebuilds the checkpoint from the run record and uses that same path.
 */
#include "core/game_controller.hpp"

#include "core/display.hpp"
#include "core/global_stats.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "core/quick_save.hpp"
#include "core/run_timer.hpp"
#include "core/save_file.hpp"
#include "core/settings.hpp"
#include "core/transition_fade.hpp"

#include "runtime/audio/audio.hpp"

#include <algorithm>

namespace {

// How many chests, silver spots and collectibles of the mission the run record has room for.
constexpr int record_chests = core::start_point - core::run_chest;     // 72 to 90
constexpr int record_spots = core::run_chests - core::run_silver_spot; // 42 to 70
constexpr int record_items = 3;                                        // 92 to 94

// The clamp keeps loops over these counts inside their own stretch of the run record: a goal of 5
// collectibles counts as 3, a negative one as 0.
int mission_count_of(int goal, int room_in_record)
{
    const double n = core::entry(g::mission_goals, g::current_mission, goal);
    return std::clamp(static_cast<int>(n), 0, room_in_record);
}
int chest_count() { return mission_count_of(core::chest_total, record_chests); }
int spot_count() { return mission_count_of(core::silver_spots, record_spots); }
int item_count() { return mission_count_of(core::collectibles, record_items); }

// Stops at the shortest of n and the two lists, so lists left empty outside a mission copy
// nothing.
void copy_first(const game_controller::Flags& from, game_controller::Flags& to, int n)
{
    for (int i = 0; i < n && static_cast<std::size_t>(i) < from.size() && static_cast<std::size_t>(i) < to.size(); ++i)
        to[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
}

// A slot past the end of the list reads as not found.
double flag(const game_controller::Flags& f, int i)
{
    return static_cast<std::size_t>(i) < f.size() ? f[static_cast<std::size_t>(i)] : 0;
}

// Prefers an instance of the chosen hero's class and falls back to any player; it can still be
// null, so callers test it.
rt::Instance* hero()
{
    if (g::character)
        if (rt::Instance* h = g::character.first()) return h;
    return core::cls::player.first();
}

bool mid_start_here() { return g::mid_start && g::mid_start.exists(); }

void stop_sound_effects()
{
    rt::stop_group(core::sound_group1);
    rt::stop_group(core::sound_group2);
}

} // namespace

void game_controller::on_create()
{
    // A persistent controller meets the one placed in a later room; the newcomer leaves before it
    // sets anything up.
    if (rt::count<game_controller>() > 1) {
        destroy();
        return;
    }
    persistent = true;
    checkpoint = {rt::world().room()};
    if (g::current_mission > 0) {
        // Each list has at least one entry, even where the mission has none of that kind.
        auto sized = [](int n) { return Flags(static_cast<std::size_t>(std::max(1, n)), 0.0); };
        checkpoint_chest_container = mission_chest_container = sized(chest_count());
        checkpoint_silver_container = mission_silver_container = sized(spot_count());
        checkpoint_items_container = mission_items_container = sized(item_count());
    }
}

void game_controller::on_user(int n)
{
    // The two quick operations only raise a flag here, while a checkpoint save is carried out at
    // once.
    switch (n) {
    case quick_save_op:
        qs = true;
        if (rt::Instance* crt = core::cls::crt_preset_VGA.first()) crt->on_clean_up();
        break;
    case quick_load_op: ql = true; break;
    case checkpoint_save_op: checkpoint_save(); break;
    default: break;
    }
}

void game_controller::on_step()
{
    // The listener sits at the middle of the 384 by 216 view.
    rt::set_listener(rt::view().x + 192, rt::view().y + 108);
    if (gamepad_controller* pads = rt::first<gamepad_controller>())
        pause_buffer = pads->gamepad_dc || !core::window_focused();
    const bool owed = pause_buffer && !g::player_pause && !pause_pause;
    // Unlike an owed pause, one asked for by key or button does not look at g::player_pause.
    const bool asked =
        !pause_pause && (core::key_pressed(core::key_escape) || core::pad_pressed(g::gamepad_in_use, core::pad_start));
    if (owed || asked) open_pause();
}

void game_controller::open_pause()
{
    // Holds off a second menu for 30 steps, until the pause_release timer clears it.
    pause_pause = true;
    pause_buffer = false;
    timers[pause_release] = 30;
    write_run_position();
    // Written here as well, because write_run_position can return without touching the record.
    g::global_stats[core::run_restarts] = restarts;
    core::timer_save();
    core::save();
    core::cls::pause_menu.create_at_depth(x, y, 12);
}

void game_controller::on_timer(int n)
{
    if (n == pause_release) pause_pause = false;
    if (n == repair_after_snapshot) repair_after_restore();
    if (n == 4) core::enter_fullscreen(); // after a Steam Deck left full screen for the filter
}

void game_controller::write_run_position()
{
    // With a mid-level start in the room, or no checkpoint to return to, the record keeps the last
    // position written.
    if (mid_start_here() || !core::cls::checkpoint_inactive1.exists()) return;
    core::GlobalStats& s = g::global_stats;
    s[core::run_mission] = g::current_mission;
    s.room = rt::world().room().name();
    s.level_name = core::neighbours().lvl_get_name ? core::neighbours().lvl_get_name(rt::world().room()) : "";
    s[core::run_hero] = core::character_save(g::character);
    s[core::run_score] = g::total_score;
    s[core::run_kills] = g::monster_kill_count;
    // The position moves to this room, so the loot goes with it: a continued run finds what was found.
    core::write_run_loot(*this);
}

void game_controller::checkpoint_save()
{
    checkpoint = {rt::world().room(), g::total_score, g::monster_kill_count, mission_chests_found, mission_silver};
    copy_first(mission_chest_container, checkpoint_chest_container, chest_count());
    copy_first(mission_silver_container, checkpoint_silver_container, spot_count());
    copy_first(mission_items_container, checkpoint_items_container, item_count());
    core::GlobalStats& s = g::global_stats;
    s[core::run_mission] = g::current_mission;
    s.room = rt::world().room().name();
    s.level_name = core::neighbours().lvl_get_name ? core::neighbours().lvl_get_name(rt::world().room()) : "";
    s[core::run_hero] = core::character_save(g::character);
    s[core::run_score] = g::total_score;
    s[core::run_kills] = g::monster_kill_count;
    s[core::run_restarts] = restarts;
    core::timer_save();
    core::write_run_loot(*this);
    // Saved last, once the position, time and loot are all in the record.
    core::save();
}

void game_controller::restore_checkpoint()
{
    g::total_score = checkpoint.score;
    g::monster_kill_count = checkpoint.kills;
    mission_chests_found = checkpoint.chests;
    mission_silver = checkpoint.silver;
    copy_first(checkpoint_chest_container, mission_chest_container, chest_count());
    copy_first(checkpoint_silver_container, mission_silver_container, spot_count());
    copy_first(checkpoint_items_container, mission_items_container, item_count());
    rt::Instance* h = hero();
    rt::Instance* cp = core::cls::checkpoint_inactive1.first();
    // With a mid-level start present the hero stays where he is; only the score and loot go back.
    if (!mid_start_here() && cp) {
        if (auto silence = core::neighbours().silence_checkpoint) silence(*cp);
        if (h) {
            if (auto place = core::neighbours().place_hero)
                place(*h, cp->x, cp->y + 16);
            else
                h->x = cp->x, h->y = cp->y + 16;
        }
    }
    // Sent after the move, and also when there was no move.
    if (h) h->on_user(core::respawn_reset);
}

void game_controller::on_room_start()
{
    // The level data has to load first: the level type, map type and view bounds it may set are
    // read below.
    controller::on_room_start();
    core::delete_quick_load_file();
    const rt::Room room = rt::world().room();
    if (core::ends_run(room)) {
        g::total_score = 0;
        g::monster_kill_count = 0;
        if (::timer* t = rt::first<::timer>()) t->destroy();
        if (rt::Instance* gui = core::cls::player_gui.first()) gui->destroy();
        // The hub keeps its player instances; the other run-ending rooms have theirs destroyed.
        if (room.name() != "room_hub")
            for (rt::Instance* p : core::cls::player.get().list()) p->destroy();
        destroy();
        return;
    }
    g::monster_pause = false;
    if (restart) restore_checkpoint();
    // A boss arena goes on with the score and kills of the level before it.
    if (g::lvl_map_type != core::boss_arena) g::current_score = g::current_kills = 0;
    // The player's own display choices are put aside until the room ends. hud_hidden keeps them
    // from being overwritten by the hidden values if this ran twice.
    if (g::level_type == core::training && !hud_hidden) {
        buffer_gui_score = g::gui_score, buffer_gui_kills = g::gui_kills, buffer_gui_timer = g::gui_timer;
        g::gui_score = g::gui_kills = g::gui_timer = false;
        hud_hidden = true;
    }
    g::player_pause = false;
    quick_save = false;
    stop_sound_effects();
    rt::Instance* h = hero();
    // Made after the restore, so it starts at the hero's restored position.
    core::cls::monster_activator.create_at_depth(h ? h->x : x, h ? h->y : y, depth());
    if (!rt::exists<::timer>()) rt::create<::timer>(x, y, layer());
    if (restart) {
        core::timer_load();
        // Cleared only here, since both the restore above and the timer load depend on it.
        restart = false;
    }
    // A bottom or right edge of 0 means no bounds were set, so the whole room is shown. This comes
    // before the camera is made.
    if (g::view_bot == 0 || g::view_r == 0) {
        g::view_top = 0, g::view_l = 0;
        g::view_bot = rt::world().room_height(), g::view_r = rt::world().room_width();
    }
    core::cls::level_camera.create_at_depth(x, y, depth());
    if (!no_transition) {
        if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_in_op);
        pause_pause = true;
        timers[pause_release] = 30;
    } else {
        pause_pause = false;
    }
    // Skipping the fade holds for one room start only.
    no_transition = false;
}

void game_controller::on_room_end()
{
    if (hud_hidden) {
        g::gui_score = buffer_gui_score, g::gui_kills = buffer_gui_kills, g::gui_timer = buffer_gui_timer;
        hud_hidden = false;
    }
    core::clear_level_particles_and_emitters();
    core::free_quick_save(quick_save_buffer);
    // Zeroed after freeing, so the next room end does not hand the same buffer back again.
    quick_save_buffer = 0;
    quick_save = false;
}

void game_controller::on_game_end()
{
    // The position may be left as it was, but the restarts and the time are stored regardless.
    write_run_position();
    g::global_stats[core::run_restarts] = restarts;
    core::timer_save();
    core::save();
}

MK_CLASS(game_controller, controller)

namespace core {

game_controller* level_controller() { return rt::first<game_controller>(); }

// True only between the restart request and the room start that carries it out, which clears the
// flag.
bool restarting_at_checkpoint()
{
    const game_controller* run = level_controller();
    return run && run->restart && !mid_start_here() && cls::checkpoint_inactive1.exists();
}

bool ends_run(rt::Room room)
{
    static const char* const names[] = {"room_main_menu", "room_mission_map", "room_retreat", "room_victory",
                                        "room_hub"};
    for (const char* n : names)
        if (room && room.name() == n) return true;
    return false;
}

// Each kind of loot fills consecutive slots from its first index, one per flag, with its total in
// a slot of its own.
void write_run_loot(const game_controller& c)
{
    GlobalStats& s = g::global_stats;
    for (int i = 0; i < item_count(); ++i) s[run_collectible + i] = flag(c.mission_items_container, i);
    s[run_silver] = c.mission_silver;
    for (int i = 0; i < spot_count(); ++i) s[run_silver_spot + i] = flag(c.mission_silver_container, i);
    s[run_chests] = c.mission_chests_found;
    for (int i = 0; i < chest_count(); ++i) s[run_chest + i] = flag(c.mission_chest_container, i);
}

void continue_run()
{
    GlobalStats& s = g::global_stats;
    rt::Room room = rt::Room::find(s.room);
    // An unknown room name ends the attempt before any global is changed.
    if (!room) return;
    // The mission must be set before the controller is made, because on_create sizes the loot
    // lists from that mission's goals and the at() calls below rely on those sizes.
    g::current_mission = static_cast<int>(s[run_mission]);
    g::level_type = mission_level;
    g::character = character_load(static_cast<int>(s[run_hero]));
    auto* c = rt::create<game_controller>(0, 0, rt::create_layer(50, "Players"));
    // A controller that found another already running has destroyed itself by now.
    if (!c || !c->exists()) return;
    c->checkpoint = {room, s[run_score], s[run_kills], s[run_chests], s[run_silver]};
    c->restart = true;
    // Continuing counts as a restart: a record of 2 goes on as 3.
    c->restarts = static_cast<int>(s[run_restarts]) + 1;
    for (int i = 0; i < item_count(); ++i)
        c->checkpoint_items_container.at(static_cast<std::size_t>(i)) = s[run_collectible + i];
    for (int i = 0; i < spot_count(); ++i)
        c->checkpoint_silver_container.at(static_cast<std::size_t>(i)) = s[run_silver_spot + i];
    for (int i = 0; i < chest_count(); ++i)
        c->checkpoint_chest_container.at(static_cast<std::size_t>(i)) = s[run_chest + i];
    // Last, so the room start finds the checkpoint complete and restart set.
    rt::world().goto_room(room);
}

} // namespace core
