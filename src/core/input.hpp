// Play and menu input: the bindings, the pad in use, the menu routines and the watcher that keeps track of the
// device the player is using. Every read of a key or a pad button in the game goes through here.
#pragma once
#include "core/globals.hpp"

namespace core {

constexpr int key_enter = 13, key_escape = 27, arrow_left = 37, arrow_up = 38, arrow_right = 39, arrow_down = 40;
constexpr int pad_face1 = 32769, pad_face2 = 32770, pad_start = 32778;
constexpr int dpad_up = 32781, dpad_down = 32782, dpad_left = 32783, dpad_right = 32784;
constexpr int pad_first = 32769, pad_last = 32784;
enum Stick { left_x, left_y, right_x, right_y };

/// Action slots of the bindings.
enum Action : int {
    act_left,
    act_right,
    act_up,
    act_down,
    act_jump,
    act_attack,
    act_evade,
    act_utility,
    act_retribution,
    act_wrath
};

// ---- The devices, this step. A code of -1 (a binding set aside) and a slot of -1 (no pad) match nothing.
bool key_down(int key);
bool key_pressed(int key);
bool key_released(int key);
bool any_keyboard_key_pressed();
bool pad_down(int slot, int button);
bool pad_pressed(int slot, int button);
bool pad_released(int slot, int button);
double pad_axis(int slot, Stick stick);
bool pad_connected(int slot);
void set_pad_dead_zone(int slot, double dead_zone);
/// Device slots offered by the platform.
int pad_slots();
bool window_focused();

// ---- The menu routines: confirm and back act on release, the moves on press.
bool menu_confirm();
bool menu_back();
bool menu_up();
bool menu_down();
bool menu_left();
bool menu_right();
bool menu_left_constant();
bool menu_right_constant();
bool menu_confirm_constant();
/// Any key (when `keyboard` is set), pad button or stick movement in this step.
bool any_key(bool keyboard);

/// Has each bound key of `controls` reported as the default key of its slot (after clearing the mapping of the
/// ten default keys); the hub's version maps the moves and the jump only (slots 0 to 4).
void button_remap();
void hub_button_remap();

} // namespace core

/// Watches the pads: picks the pad in use, paces the sticks for menus, follows the device the player uses and
/// raises `gamepad_dc` when the pad in use goes away. One lives from start-up to the end of the program.
struct gamepad_controller : rt::Instance {
    enum Timers { left_stick_ready = 0, right_stick_ready = 1, after_suspend = 2 };
    double gamepad_deadzone = 0.15;
    int gamepad_number = 0;
    bool gamepad_dc = false;
    int l_stick_delay = 10, r_stick_delay = 10;
    bool l_stick_ready = true, r_stick_ready = true;

    void on_create() override;
    void on_end_step() override;
    void on_timer(int n) override;

    void pick_pad();
};
