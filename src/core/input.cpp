/*
 * Answers input questions for the current step by checking the key code or pad slot and then
 * asking the runtime. Most menu routines combine the player's bound key, a fixed key and the pad
 * in use, so rebinding does not take the fixed keys away. Stick moves in the paced routines also
 * need the ready flag that gamepad_controller drops and restores, which turns a held stick into
 * spaced single moves.
 */
#include "core/input.hpp"

#include "core/globals.hpp"

#include "runtime/input/input.hpp"

namespace core {
namespace {

bool pad_slot(int slot) { return slot >= 0 && slot < rt::pad::slots; }
// With no watcher alive neither stick counts as ready, so the paced menu moves ignore the sticks.
bool stick_ready(bool left)
{
    const gamepad_controller* w = rt::first<gamepad_controller>();
    return w && (left ? w->l_stick_ready : w->r_stick_ready);
}
double stick(Stick s) { return pad_axis(g::gamepad_in_use, s); }
// A slot set to -1 is passed on as it is; the tests used here turn it down through their own check
// for a positive code.
bool bound_key(int slot, bool (*test)(int)) { return test(g::controls[static_cast<std::size_t>(slot)]); }

} // namespace

bool key_down(int key) { return key > 0 && rt::input().key_down(key); }
bool key_pressed(int key) { return key > 0 && rt::input().key_pressed(key); }
bool key_released(int key) { return key > 0 && rt::input().key_released(key); }
bool any_keyboard_key_pressed() { return rt::input().any_key_pressed(); }
bool pad_down(int slot, int button) { return pad_slot(slot) && rt::input().button_down(slot, button); }
bool pad_pressed(int slot, int button) { return pad_slot(slot) && rt::input().button_pressed(slot, button); }
bool pad_released(int slot, int button) { return pad_slot(slot) && rt::input().button_released(slot, button); }
double pad_axis(int slot, Stick s)
{
    // Indexed by Stick, so the order must match that enum.
    static constexpr rt::pad::Axis axes[] = {rt::pad::Axis::left_x, rt::pad::Axis::left_y, rt::pad::Axis::right_x,
                                             rt::pad::Axis::right_y};
    return pad_slot(slot) ? rt::input().axis(slot, axes[s]) : 0;
}
bool pad_connected(int slot) { return pad_slot(slot) && rt::input().pad_connected(slot); }
void set_pad_dead_zone(int slot, double dead_zone)
{
    if (pad_slot(slot)) rt::input().set_dead_zone(slot, dead_zone);
}
int pad_slots() { return rt::pad::slots; }
bool window_focused() { return rt::input().focused(); }

bool menu_confirm()
{
    return bound_key(act_jump, key_released) || key_released(key_enter) || pad_released(g::gamepad_in_use, pad_face1);
}
bool menu_back()
{
    return bound_key(act_attack, key_released) || key_released(key_escape) ||
           pad_released(g::gamepad_in_use, pad_face2);
}
bool menu_up()
{
    // Up is negative on the vertical axis. The keys and the d-pad count only on the step they go
    // down, while a tilted stick keeps counting and would run through the menu without the ready
    // test.
    return bound_key(act_up, key_pressed) || key_pressed(arrow_up) || pad_pressed(g::gamepad_in_use, dpad_up) ||
           (stick(left_y) < 0 && stick_ready(true));
}
bool menu_down()
{
    return bound_key(act_down, key_pressed) || key_pressed(arrow_down) || pad_pressed(g::gamepad_in_use, dpad_down) ||
           (stick(left_y) > 0 && stick_ready(true));
}
bool menu_left()
{
    return bound_key(act_left, key_pressed) || key_pressed(arrow_left) || pad_pressed(g::gamepad_in_use, dpad_left) ||
           (stick(left_x) < 0 && stick_ready(true));
}
bool menu_right()
{
    return bound_key(act_right, key_pressed) || key_pressed(arrow_right) ||
           pad_pressed(g::gamepad_in_use, dpad_right) || (stick(left_x) > 0 && stick_ready(true));
}
bool menu_left_constant()
{
    // True for as long as the direction is held; the stick skips the ready test here, so the
    // caller gets it on every step.
    return bound_key(act_left, key_down) || key_down(arrow_left) || pad_down(g::gamepad_in_use, dpad_left) ||
           stick(left_x) < 0;
}
bool menu_right_constant()
{
    return bound_key(act_right, key_down) || key_down(arrow_right) || pad_down(g::gamepad_in_use, dpad_right) ||
           stick(left_x) > 0;
}
bool menu_confirm_constant()
{
    return bound_key(act_jump, key_down) || pad_down(g::gamepad_in_use, g::gamepad_current[0]);
}

bool any_key(bool keyboard)
{
    if (keyboard && any_keyboard_key_pressed()) return true;
    const int pad = g::gamepad_in_use;
    for (int b = pad_first; b <= pad_last; ++b)
        if (pad_pressed(pad, b)) return true;
    // A stick kept tilted counts again only when its pause is over.
    if ((stick(left_x) != 0 || stick(left_y) != 0) && stick_ready(true)) return true;
    return (stick(right_x) != 0 || stick(right_y) != 0) && stick_ready(false);
}

namespace {
void remap_slots(int slots)
{
    rt::Input& in = rt::input();
    for (int key : g::controls_factory) in.unmap_key(key);
    // Maps the player's key to the default code of its slot: with slot 5 bound to 74, key 74 is
    // reported as 88. A slot at -1 gets no mapping.
    for (int slot = 0; slot < slots; ++slot)
        if (g::controls[static_cast<std::size_t>(slot)] > 0)
            in.map_key(g::controls[static_cast<std::size_t>(slot)],
                       g::controls_factory[static_cast<std::size_t>(slot)]);
}
} // namespace

void button_remap() { remap_slots(10); }
void hub_button_remap() { remap_slots(5); }

} // namespace core
