// What the desktop tells about the player, and the web links the menus open.
#pragma once
#include <string>
#include <string_view>

struct SDL_Window;

namespace platform {

/// The player's first preferred language as two lower-case letters ("de"), or "" when it is not known.
std::string system_language();
/// The player's region as two upper-case letters ("AT"), or "" when it is not known.
std::string system_region();

/// Only http and https links are opened; an empty link opens nothing.
bool is_web_link(std::string_view link);
/// Opens a web link in the player's browser; false when nothing was opened.
bool open_link(std::string_view link);

/// Tells the player why the game cannot go on, in a message box on the desktop over `window` (none: on its own),
/// and waits for it to be closed. False when no box could be shown: on a video driver that draws nowhere there
/// is no one to see it, and the terminal and the log say it alone.
bool show_error(const std::string& title, const std::string& message, SDL_Window* window);

/// The per-user folder for settings and saves, created when missing; "" when the desktop offers none.
std::string user_folder_path();

/// Hands the memory freed after loading (the sheets' pictures, the readers' buffers) back to the system: the
/// loading threads' pools would otherwise keep it for the whole game.
void return_free_memory();

} // namespace platform
