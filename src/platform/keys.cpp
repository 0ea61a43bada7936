/*
 * Translates SDL's numbering of keys and controller buttons into the game's own codes. Both
 * functions are plain lookups that keep no state, so they can be called in any order. A key is
 * tried first as the letter its layout gives, then against runs of neighbouring scancodes, then in
 * a switch for the rest. What the game has no code for ends as vk::none for a key and 0 for a
 * button.
 */
#include "platform/keys.hpp"
#include "runtime/input/codes.hpp"

#include <SDL.h>

namespace platform {

int virtual_key(int scancode, int keycode)
{
    namespace vk = rt::vk;
    // On a French layout the key at the Q position gives SDLK_a and so letter_a + 0. This test
    // must stay ahead of the scancode ones, or the position would win and that key would become Q.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return vk::letter_a + (keycode - SDLK_a);
    auto s = static_cast<SDL_Scancode>(scancode);
    // Reached when the layout gives no Latin letter, as a Cyrillic one does: the key then counts
    // as the letter at its place on a US keyboard.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return vk::letter_a + (s - SDL_SCANCODE_A);
    // SDL numbers this row 1 to 9 and puts 0 after the 9, while the codes start at zero: key 3
    // gives digit_0 + 1 + 2, and 0 needs the line of its own below.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return vk::digit_0 + 1 + (s - SDL_SCANCODE_1);
    if (s == SDL_SCANCODE_0) return vk::digit_0;
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return vk::f1 + (s - SDL_SCANCODE_F1);
    // F13 does not follow F12 directly in SDL's numbering, so the upper twelve form a second run:
    // F13 gives f1 + 12 and F24 gives f1 + 23.
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24) return vk::f1 + 12 + (s - SDL_SCANCODE_F13);
    // The keypad is ordered like the digit row; its 0 is picked up in the switch.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return vk::numpad_0 + 1 + (s - SDL_SCANCODE_KP_1);
    switch (s) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return vk::enter;
    case SDL_SCANCODE_ESCAPE: return vk::escape;
    case SDL_SCANCODE_BACKSPACE: return vk::backspace;
    case SDL_SCANCODE_TAB: return vk::tab;
    case SDL_SCANCODE_SPACE: return vk::space;
    case SDL_SCANCODE_LEFT: return vk::left;
    case SDL_SCANCODE_UP: return vk::up;
    case SDL_SCANCODE_RIGHT: return vk::right;
    case SDL_SCANCODE_DOWN: return vk::down;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return vk::shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return vk::control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return vk::alt;
    // Unlike shift, control and alt above, the two sides keep separate codes.
    case SDL_SCANCODE_LGUI: return vk::left_super;
    case SDL_SCANCODE_RGUI: return vk::right_super;
    case SDL_SCANCODE_APPLICATION: return vk::menu;
    case SDL_SCANCODE_PAUSE: return vk::pause;
    case SDL_SCANCODE_CAPSLOCK: return vk::caps_lock;
    case SDL_SCANCODE_PAGEUP: return vk::page_up;
    case SDL_SCANCODE_PAGEDOWN: return vk::page_down;
    case SDL_SCANCODE_END: return vk::end;
    case SDL_SCANCODE_HOME: return vk::home;
    case SDL_SCANCODE_PRINTSCREEN: return vk::print_screen;
    case SDL_SCANCODE_INSERT: return vk::insert;
    case SDL_SCANCODE_DELETE: return vk::delete_;
    case SDL_SCANCODE_KP_0: return vk::numpad_0;
    case SDL_SCANCODE_KP_MULTIPLY: return vk::multiply;
    case SDL_SCANCODE_KP_PLUS: return vk::add;
    case SDL_SCANCODE_KP_MINUS: return vk::subtract;
    case SDL_SCANCODE_KP_PERIOD: return vk::decimal;
    case SDL_SCANCODE_KP_DIVIDE: return vk::divide;
    case SDL_SCANCODE_NUMLOCKCLEAR: return vk::num_lock;
    case SDL_SCANCODE_SCROLLLOCK: return vk::scroll_lock;
    case SDL_SCANCODE_SEMICOLON: return vk::semicolon;
    case SDL_SCANCODE_EQUALS: return vk::equals;
    case SDL_SCANCODE_COMMA: return vk::comma;
    case SDL_SCANCODE_MINUS: return vk::minus;
    case SDL_SCANCODE_PERIOD: return vk::period;
    case SDL_SCANCODE_SLASH: return vk::slash;
    case SDL_SCANCODE_GRAVE: return vk::grave;
    case SDL_SCANCODE_LEFTBRACKET: return vk::left_bracket;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSBACKSLASH: return vk::backslash;
    case SDL_SCANCODE_RIGHTBRACKET: return vk::right_bracket;
    case SDL_SCANCODE_APOSTROPHE: return vk::apostrophe;
    default: return vk::none;
    }
}

// The triggers have no case because SDL reports them as axes, not buttons; the guide button and
// others without a case give 0.
int pad_button_code(int controller_button)
{
    namespace pad = rt::pad;
    switch (static_cast<SDL_GameControllerButton>(controller_button)) {
    case SDL_CONTROLLER_BUTTON_A: return pad::face1;
    case SDL_CONTROLLER_BUTTON_B: return pad::face2;
    case SDL_CONTROLLER_BUTTON_X: return pad::face3;
    case SDL_CONTROLLER_BUTTON_Y: return pad::face4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad::shoulder_left;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad::shoulder_right;
    case SDL_CONTROLLER_BUTTON_BACK: return pad::select;
    case SDL_CONTROLLER_BUTTON_START: return pad::start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return pad::stick_left;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return pad::stick_right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad::dpad_up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad::dpad_down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad::dpad_left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad::dpad_right;
    default: return 0;
    }
}

} // namespace platform
