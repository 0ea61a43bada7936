// Key and button codes as the game stores them in its settings and bindings. Keys are the virtual key codes
// of the desktop platform the game first shipped on; pad buttons are one run of sixteen codes from 32769.
#pragma once

namespace rt {

namespace vk {
constexpr int none = 0;
constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, pause = 19, caps_lock = 20;
constexpr int escape = 27, space = 32, page_up = 33, page_down = 34, end = 35, home = 36;
constexpr int left = 37, up = 38, right = 39, down = 40;
constexpr int print_screen = 44, insert = 45, delete_ = 46;
constexpr int digit_0 = 48;  // '0' to '9' are 48 to 57
constexpr int letter_a = 65; // 'A' to 'Z' are 65 to 90
constexpr int left_super = 91, right_super = 92, menu = 93;
constexpr int numpad_0 = 96; // numpad 0 to 9 are 96 to 105
constexpr int multiply = 106, add = 107, subtract = 109, decimal = 110, divide = 111;
constexpr int f1 = 112; // F1 to F24 are 112 to 135
constexpr int num_lock = 144, scroll_lock = 145;
constexpr int semicolon = 186, equals = 187, comma = 188, minus = 189, period = 190, slash = 191, grave = 192;
constexpr int left_bracket = 219, backslash = 220, right_bracket = 221, apostrophe = 222;

/// Codes run from 1 to 255; anything else is no key.
constexpr int count = 256;
constexpr int letter(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + letter_a : c; }
} // namespace vk

namespace pad {
constexpr int face1 = 32769; // bottom
constexpr int face2 = 32770; // right
constexpr int face3 = 32771; // left
constexpr int face4 = 32772; // top
constexpr int shoulder_left = 32773, shoulder_right = 32774, trigger_left = 32775, trigger_right = 32776;
constexpr int select = 32777, start = 32778, stick_left = 32779, stick_right = 32780;
constexpr int dpad_up = 32781, dpad_down = 32782, dpad_left = 32783, dpad_right = 32784;

constexpr int first = face1, last = dpad_right, button_count = last - first + 1;
constexpr bool is_button(int code) { return code >= first && code <= last; }

/// Stick axes run from -1 to 1, negative meaning left or up; triggers from 0 to 1.
enum class Axis { left_x, left_y, right_x, right_y, trigger_left, trigger_right, count };
constexpr int axis_count = static_cast<int>(Axis::count);

/// Device slots offered to the game.
constexpr int slots = 8;
constexpr double default_dead_zone = 0.15;
} // namespace pad

} // namespace rt
