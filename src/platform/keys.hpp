// The desktop's keys in the game's virtual key codes.
#pragma once

namespace platform {

/// The virtual key code of a key, from its position (`scancode`) and what the layout makes of it (`keycode`):
/// letters follow the layout where it gives a Latin letter, everything else the key's position. vk::none for
/// a key the game has no code for.
int virtual_key(int scancode, int keycode);

/// The code of a pad button of the desktop's game-controller numbering, or 0.
int pad_button_code(int controller_button);

} // namespace platform
