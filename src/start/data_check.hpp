// The game's data, checked whole before the first room: a missing room, font, sprite sheet, sound or language file
// would otherwise show as a black window, empty menus or invisible monsters, with nothing said.
#pragma once
#include <string_view>

namespace start {

/// Throws rt::DataError naming what is missing: the first room, a room the menus lead to, an asset the game's code
/// names, a track one of its tables names (a mission's room, a door, a lift), or a language file (or a row of
/// one). Reads every language file, so that none is first read in the middle of play.
void check_game_data(std::string_view first_room);

/// Reads every room file as it is read when the room is first entered, and throws rt::DataError naming the first
/// room that is damaged, uses a picture the game does not have, places a class the game does not have or changes
/// to a track that is not there. Needs only the loaded data and the classes: the start runs it while the window
/// opens.
void check_rooms();

} // namespace start
