// What the texts and the message windows need of the parts of the game built after them, or beside them: the
// menu input, the progress table and the save file, the button prompts, the storefront, the level names and the
// screen fade. Their owners fill these in from their own files at start; an empty entry is skipped, or has the
// plain default written beside it.
#pragma once
#include "runtime/world.hpp"

#include <string>
#include <vector>

namespace txt {

/// What a retreat would bank: the run's silver and chests, and the types of the collectibles found so far
/// (1 sigil, 2 Burning Soul, 3 scroll) in the order of the mission's list.
struct RunFinds {
    int silver = 0, chests = 0;
    std::vector<int> collectibles;
};

struct Neighbours {
    // ---- Menu input: confirm and back on release, the moves on press. Default: no input.
    bool (*menu_confirm)() = nullptr;
    bool (*menu_back)() = nullptr;
    bool (*menu_up)() = nullptr;
    bool (*menu_down)() = nullptr;
    /// The player is using the gamepad. Default: the keyboard.
    bool (*gamepad_control)() = nullptr;
    /// The prompt of an action slot (4 jump, 5 attack, 6 evade, 7 utility, 9 wrath) at a point.
    void (*control_button_draw)(int action, double x, double y, bool default_pad, bool right_align) = nullptr;

    // ---- The progress table and the save file. Default: every entry 0, nothing written.
    double (*stat)(int entry) = nullptr;
    void (*set_stat)(int entry, double value) = nullptr;
    /// Entry 31: the name of the room of the run's checkpoint.
    std::string (*run_room)() = nullptr;
    void (*save)() = nullptr;
    /// Unlocks a storefront achievement by its id 1 to 35.
    void (*achievement)(int id) = nullptr;

    // ---- The game around the windows.
    /// The room's level name in the current language; empty for a room without one.
    std::string (*lvl_get_name)(rt::Room room) = nullptr;
    /// The finds of the run in progress, for the retreat question.
    RunFinds (*run_finds)() = nullptr;
    /// Makes a screen fade at depth 0 and starts it darkening.
    void (*fade_out)() = nullptr;
    /// Sets the pause guard of every room controller (no pause menu while a window stands).
    void (*set_pause_guard)(bool on) = nullptr;
    /// The save-slot screen takes input again.
    void (*release_save_slots)() = nullptr;
};

Neighbours& neighbours();

// ---- The defaults of the empty entries.
bool menu_confirm();
bool menu_back();
bool menu_up();
bool menu_down();
bool gamepad_control();
double stat(int entry);
void set_stat(int entry, double value);
void save();
void achievement(int id);
std::string lvl_get_name(rt::Room room);

} // namespace txt
