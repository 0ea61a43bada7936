// Start-up is the one place that knows every part of the game: here the parts built early are handed what the
// later ones offer, before the first room starts.
#include "combat/score_ui.hpp"
#include "core/controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/prompts.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "core/transition_fade.hpp"
#include "effects/particles/builders.hpp"
#include "missions/level_data.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_tables.hpp"
#include "missions/outro.hpp"
#include "text/fonts.hpp"
#include "text/neighbours.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"
#include "ui/menu_button.hpp"
#include "ui/save_notice.hpp"
#include "ui/select_saveslot.hpp"
#include "world/checkpoints.hpp"

namespace {

// Fills the table through which core reaches parts it does not include itself. Assigning here
// calls none of them.
void wire_core()
{
    core::Neighbours& n = core::neighbours();
    n.damage_particles_create = &damage_particles_create;
    n.game_over_particles_create = &game_over_particles_create;
    n.enemy_particles_create = &enemy_particles_create;
    n.elite_particles_create = &elite_particles_create;
    n.player_particles_create = &player_particles_create;
    // One slot serves two builders: the outro's particles are made whenever the level's are, just
    // after them.
    n.level_particles_create = [] {
        level_particles_create();
        missions::outro_particles_create();
    };
    n.global_text = [] {
        txt::global_text();
        txt::artifact_text();
    };
    n.mission_text = &txt::mission_text;
    n.mission_stats_reset = &missions::mission_stats_reset;
    n.lvl_map_data = &missions::lvl_map_data;
    n.lvl_get_name = &missions::lvl_get_name;
    n.score_numbers = &score_numbers;
    n.silence_checkpoint = &world::silence_checkpoint;
    n.save_failed = &ui::show_save_notice;
    n.set_fonts = &txt::set_fonts;
    // Looks a name up by language, then mission, then k, testing each index before it is used; a
    // miss at any step gives an empty string.
    n.mission_level_name = [](int mission, int k) -> std::string {
        const auto& levels = g::mission_levels;
        // A negative translation becomes language 0 before the cast to an unsigned index: -1 reads
        // the first language, while 3 with only 3 languages loaded returns empty on the next line.
        auto lang = static_cast<std::size_t>(std::max(0, static_cast<int>(g::translation)));
        if (lang >= levels.size() || mission < 0 || static_cast<std::size_t>(mission) >= levels[lang].size()) return {};
        const auto& names = levels[lang][static_cast<std::size_t>(mission)];
        return k >= 0 && static_cast<std::size_t>(k) < names.size() ? names[static_cast<std::size_t>(k)]
                                                                    : std::string();
    };
}

void wire_text()
{
    txt::Neighbours& n = txt::neighbours();
    n.menu_confirm = &core::menu_confirm;
    n.menu_back = &core::menu_back;
    n.menu_up = &core::menu_up;
    n.menu_down = &core::menu_down;
    // Read at each call, so a change of control during play shows at once.
    n.gamepad_control = [] { return static_cast<bool>(g::gamepad_control); };
    n.control_button_draw = [](int action, double x, double y, bool default_pad, bool right_align) {
        core::control_button_draw(action, x, y, default_pad, right_align);
    };
    // This and set_stat work on the same g::global_stats, so a value set through one is what the
    // other reads next.
    n.stat = [](int entry) { return g::global_stats[entry]; };
    n.set_stat = [](int entry, double value) { g::global_stats[entry] = value; };
    n.save = [] { core::save(); };
    n.achievement = &core::steam_achievement_check;
    // The fade's creation hook has run by the time create_at_depth returns, so the fade-out event
    // reaches an instance already set up; with no instance, nothing happens.
    n.fade_out = [] {
        if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_out_op);
    };
    // Reaches active controllers only: a deactivated one keeps its old flag, and with none the
    // call does nothing.
    n.set_pause_guard = [](bool on) { rt::each<controller>([on](controller& c) { c.pause_pause = on; }); };
    n.run_room = [] { return g::global_stats.room; };
    n.lvl_get_name = &missions::lvl_get_name;
    n.run_finds = &missions::run_finds;
    n.release_save_slots = [] { rt::each<select_saveslot>([](select_saveslot& s) { s.button_pressed = false; }); };
}

void wire_ui()
{
    ui::gamepad_display = [] { return static_cast<int>(g::gamepad_display); };
}

// The comma operator runs the three calls from left to right and leaves true as the value.
// Initialising this variable is what does the wiring, so removing it as unused would leave the
// tables unfilled.
[[maybe_unused]] const bool wired = (wire_core(), wire_text(), wire_ui(), true);

} // namespace
