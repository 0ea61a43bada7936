#include "core/settings.hpp"

#include "core/display.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"

#include "runtime/files/files.hpp"
#include "runtime/files/ini.hpp"
#include "runtime/files/log.hpp"

#include <cmath>
#include <filesystem>

namespace core {
namespace {

constexpr const char* file = "mk_config.ini";
constexpr std::uintmax_t largest_file = 64 << 10; // a real file holds under 1 KiB; larger ones are damaged
constexpr const char* key_names[10] = {"Left",   "Right", "Up",      "Down",        "Jump",
                                       "Attack", "Evade", "Utility", "Retribution", "Wrath"};
constexpr const char* pad_names[6] = {"Jump", "Attack", "Evade", "Utility", "Retribution", "Wrath"};

/// A number of the file, or the default when it is missing, not a number or out of range.
double ranged(const rt::IniFile& ini, const char* section, const char* key, double fallback, double lo, double hi,
              bool whole)
{
    const double v = ini.number(section, key, fallback);
    if (!std::isfinite(v) || v < lo || v > hi || (whole && v != std::trunc(v))) return fallback;
    return v;
}
int whole(const rt::IniFile& ini, const char* section, const char* key, int fallback, int lo, int hi)
{
    return static_cast<int>(ranged(ini, section, key, fallback, lo, hi, true));
}
bool on(const rt::IniFile& ini, const char* section, const char* key, bool fallback)
{
    const double v = ini.number(section, key, fallback ? 1 : 0);
    return std::isfinite(v) ? v > 0 : fallback;
}

/// The settings as the game last read or wrote them: a quick-load takes them from here rather than from the disk.
rt::IniFile& known()
{
    static rt::IniFile ini;
    return ini;
}

/// Reads the file over `ini`; a missing, unreadable or oversized file leaves it empty, so every key takes its
/// default (and a write starts the file afresh).
void read_file(rt::IniFile& ini)
{
    ini.clear();
    const std::optional<std::filesystem::path> path = rt::user_path(file);
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) return;
    if (const std::uintmax_t size = std::filesystem::file_size(*path, error); error || size > largest_file) {
        rt::log_line("{} is {} bytes, far more than settings take: it is not read", file, size);
        return;
    }
    ini.load(file);
}

/// While a training room has set the HUD counters aside, the player's own values are the buffered ones.
game_controller* hiding_hud()
{
    game_controller* c = level_controller();
    return c && c->hud_hidden ? c : nullptr;
}

} // namespace

bool settings_file_exists() { return rt::file_exists(file); }

void first_start_settings()
{
    g::music_volume = 0.8;
    g::snd_volume = 1;
    g::fullscreen = 1;
    g::zoom = zoom_for_display(display().display_size());
    g::filter_option = 0;
    g::gui_score = g::gui_kills = true;
    g::gui_timer = g::gui_vsync = false;
    g::translation = -1;
}

namespace {

void apply(const rt::IniFile& ini)
{
    g::zoom = whole(ini, "Video", "Resolution", 2, 1, 20);
    g::gui_vsync = on(ini, "Video", "Vsync", false);
    g::filter_option = whole(ini, "Video", "Filter", 0, 0, 1);
    g::fullscreen = whole(ini, "Video", "Full", 0, 0, 1);
    g::music_volume = ranged(ini, "Audio", "Music", 0.8, 0, 1, false);
    g::snd_volume = 1.25 * ranged(ini, "Audio", "Sound", 0.8, 0, 1, false);
    g::translation = whole(ini, "Game", "Language", -1, -1, g::translations - 1);
    const bool score = on(ini, "Game", "Score", true), kills = on(ini, "Game", "Kills", true),
               timer = on(ini, "Game", "Timer", false);
    if (game_controller* c = hiding_hud())
        c->buffer_gui_score = score, c->buffer_gui_kills = kills, c->buffer_gui_timer = timer;
    else
        g::gui_score = score, g::gui_kills = kills, g::gui_timer = timer;
    for (std::size_t i = 0; i < g::controls.size(); ++i)
        g::controls[i] = whole(ini, "Controls", key_names[i], g::controls_factory[i], 1, 255);
    for (std::size_t i = 0; i < g::gamepad_current.size(); ++i)
        g::gamepad_current[i] = whole(ini, "Gamepad", pad_names[i], g::gamepad_factory[i], 32769, 32784);
    g::gamepad_display = whole(ini, "Gamepad", "Icon", 0, 0, 1);
}

} // namespace

void ini_load()
{
    read_file(known());
    apply(known());
}

void ini_reapply() { apply(known()); }

bool ini_save()
{
    rt::IniFile ini;
    read_file(ini); // keys the game does not know stay as they were
    ini.set_number("Video", "Resolution", g::zoom);
    ini.set_number("Video", "Vsync", g::gui_vsync ? 1 : 0);
    ini.set_number("Video", "Filter", g::filter_option);
    ini.set_number("Video", "Full", g::fullscreen);
    ini.set_number("Audio", "Music", g::music_volume);
    ini.set_number("Audio", "Sound", g::snd_volume * 0.8);
    ini.set_number("Game", "Language", g::translation);
    bool score = g::gui_score, kills = g::gui_kills, timer = g::gui_timer;
    if (const game_controller* c = hiding_hud()) {
        // A counter the player turns on in training is kept on; the ones training hid keep the player's value.
        score = score || c->buffer_gui_score, kills = kills || c->buffer_gui_kills,
        timer = timer || c->buffer_gui_timer;
    }
    ini.set_number("Game", "Score", score ? 1 : 0);
    ini.set_number("Game", "Kills", kills ? 1 : 0);
    ini.set_number("Game", "Timer", timer ? 1 : 0);
    for (std::size_t i = 0; i < g::controls.size(); ++i) ini.set_number("Controls", key_names[i], g::controls[i]);
    for (std::size_t i = 0; i < g::gamepad_current.size(); ++i)
        ini.set_number("Gamepad", pad_names[i], g::gamepad_current[i]);
    ini.set_number("Gamepad", "Icon", g::gamepad_display);
    const bool written = ini.save(file);
    if (!written) rt::log_line("{} could not be written; the old file stays", file);
    known() = std::move(ini); // the player's choice stands for this session, written or not
    return written;
}

} // namespace core
