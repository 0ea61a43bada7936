// Button prompts: the pad icon of an action when the pad is the device in use, else a key cap with the bound
// key's name. Each drawing leaves its size in the caller's `button_width` and `button_height`.
#pragma once
#include "runtime/asset.hpp"

#include <string>

namespace asset {
inline const rt::Sprite spr_button_arrows{"spr_button_arrows"};
// The blinking arrows either side of a choice that left and right page through.
inline const rt::Sprite spr_button_arrow_l{"spr_button_arrow_l"}, spr_button_arrow_r{"spr_button_arrow_r"};
inline const rt::Sprite spr_gamepad_1{"spr_gamepad_1"}, spr_gamepad_2{"spr_gamepad_2"}, spr_gamepad_3{"spr_gamepad_3"},
    spr_gamepad_4{"spr_gamepad_4"};
inline const rt::Sprite spr_gamepad_lb{"spr_gamepad_lb"}, spr_gamepad_rb{"spr_gamepad_rb"};
inline const rt::Sprite spr_gamepad_lt{"spr_gamepad_lt"}, spr_gamepad_rt{"spr_gamepad_rt"};
inline const rt::Font font_controls{"fnt_keycap"};
} // namespace asset

namespace core {

/// The size of the last prompt drawn; a caller keeps it in its fields `button_width` and `button_height`.
struct PromptSize {
    int button_width = 0, button_height = 0;
};

PromptSize control_button_draw(int slot, double x, double y, bool default_pad = false, bool right_align = false);
PromptSize control_button_draw_gamepad(int slot, double x, double y, bool default_pad = false);
PromptSize control_button_draw_keyboard(int slot, double x, double y, bool right_align = false);
/// The short name printed on a key's cap.
std::string control_button_get(int key);

/// Where a key cap lands and how large it is, before anything is drawn (the arrow keys give the arrow's size).
struct KeyCap {
    int left = 0, top = 0, width = 0, height = 0;
    int arrow = -1; // the arrow frame shown instead of a name, or -1
    std::string name;
};
KeyCap key_cap(int slot, double x, double y, bool right_align);

} // namespace core
