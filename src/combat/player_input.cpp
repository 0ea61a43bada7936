/*
 * Answers yes or no for an action by asking the keyboard first and the pad second, both through
 * `read`; `key_held` skips the pad. A key code out of range or a negative `gamepad_in_use` reads
 * as false, so callers need no check of their own. `held` and `stance_held` add the stick's lean,
 * while `pressed` and `released` see keys and buttons alone.
 */
#include "combat/player_input.hpp"

#include "combat/core_link.hpp"
#include "runtime/input/input.hpp"

namespace combat {
namespace {

enum class Edge { held, pressed, released };

bool key(int code, Edge e)
{
    if (code <= 0 || code >= rt::vk::count) return false;
    const rt::Input& in = rt::input();
    return e == Edge::held ? in.key_down(code) : e == Edge::pressed ? in.key_pressed(code) : in.key_released(code);
}

bool button(int code, Edge e)
{
    int slot = g::gamepad_in_use;
    if (slot < 0 || !rt::pad::is_button(code)) return false;
    const rt::Input& in = rt::input();
    int b = code - rt::pad::first;
    return e == Edge::held      ? in.button_down(slot, b)
           : e == Edge::pressed ? in.button_pressed(slot, b)
                                : in.button_released(slot, b);
}

int dpad(Action a)
{
    switch (a) {
    case act_left: return rt::pad::dpad_left;
    case act_right: return rt::pad::dpad_right;
    case act_up: return rt::pad::dpad_up;
    case act_down: return rt::pad::dpad_down;
    default: return -1;
    }
}

// Positive when the stick leans towards the action: with left_x at -0.5, act_left gets 0.5 and
// act_right -0.5. Anything but up and down reads the horizontal axis, so callers must pass a
// direction.
double stick(Action a)
{
    int slot = g::gamepad_in_use;
    if (slot < 0) return 0;
    bool vertical = a == act_up || a == act_down;
    double v = rt::input().axis(slot, vertical ? rt::pad::Axis::left_y : rt::pad::Axis::left_x);
    return a == act_left || a == act_up ? -v : v;
}

bool read(Action a, Edge e)
{
    if (key(g::controls[static_cast<std::size_t>(a)], e)) return true;
    // Depends on the enum's order: the directions come before act_jump, and the pad bindings are
    // indexed from act_jump as 0.
    if (a >= act_jump) return button(g::gamepad_current[static_cast<std::size_t>(a - act_jump)], e);
    return button(dpad(a), e);
}

} // namespace

bool held(Action a) { return read(a, Edge::held) || (a <= act_down && stick(a) > 0); }
bool pressed(Action a) { return read(a, Edge::pressed); }
bool released(Action a) { return read(a, Edge::released); }
bool stance_held(Action a) { return read(a, Edge::held) || stick(a) > 0.3; }
bool key_held(Action a) { return key(g::controls[static_cast<std::size_t>(a)], Edge::held); }

} // namespace combat
