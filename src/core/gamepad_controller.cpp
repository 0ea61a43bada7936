/*
 * At the end of each step, picks the pad in use afresh, paces the sticks, notes a lost pad and
 * decides whether the keyboard or the pad has control. The results stay in globals and in the two
 * ready flags, which the menu routines read in the following step.
 */
#include "core/display.hpp"
#include "core/input.hpp"

void gamepad_controller::pick_pad()
{
    for (int slot = 0; slot < gamepad_number; ++slot)
        if (core::pad_connected(slot)) {
            g::gamepad_in_use = slot;
            core::set_pad_dead_zone(slot, gamepad_deadzone);
            return;
        }
}

void gamepad_controller::on_create()
{
    persistent = true;
    gamepad_number = core::pad_slots();
    pick_pad();
    g::gamepad_control = g::gamepad_in_use >= 0;
}

void gamepad_controller::on_end_step()
{
    g::gamepad_in_use = -1;
    // Returning here leaves the slot at -1 for now, and no disconnect is raised from it.
    if (core::display().take_suspended()) {
        timers[after_suspend] = 1;
        return;
    }
    pick_pad();
    using core::left_x, core::left_y, core::right_x, core::right_y;
    const int pad = g::gamepad_in_use;
    // The flag drops at the end of the step in which the stick moved, so menus get that step to
    // act and then wait 10 steps; a stick kept tilted repeats at that pace.
    if (l_stick_ready && (core::pad_axis(pad, left_x) != 0 || core::pad_axis(pad, left_y) != 0)) {
        l_stick_ready = false;
        timers[left_stick_ready] = l_stick_delay;
    }
    if (r_stick_ready && (core::pad_axis(pad, right_x) != 0 || core::pad_axis(pad, right_y) != 0)) {
        r_stick_ready = false;
        timers[right_stick_ready] = r_stick_delay;
    }

    // The disconnect flag follows the mode of the previous step.
    if (g::gamepad_control && (pad < 0 || !core::pad_connected(pad))) gamepad_dc = true;
    if (!g::gamepad_control) gamepad_dc = false;

    bool key_held = core::key_down(core::key_enter) || core::key_down(core::key_escape);
    for (int key : g::controls) key_held = key_held || core::key_down(key);
    if (key_held) g::gamepad_control = false;
    bool button_held = core::pad_down(pad, core::pad_start);
    for (int button : g::gamepad_current) button_held = button_held || core::pad_down(pad, button);
    for (int b = core::dpad_up; b <= core::dpad_right; ++b) button_held = button_held || core::pad_down(pad, b);
    // Judged after the keys, so the pad wins when both are held.
    if (button_held) g::gamepad_control = true;
}

void gamepad_controller::on_timer(int n)
{
    if (n == left_stick_ready) l_stick_ready = true;
    if (n == right_stick_ready) r_stick_ready = true;
    if (n == after_suspend && g::fullscreen == 1 && !core::display().fullscreen()) core::enter_fullscreen();
}

MK_CLASS(gamepad_controller, rt::Instance)
