// The game's data, checked whole before the first room: a missing room, font, sprite sheet, sound or language file
// would otherwise show as a black window, empty menus or invisible monsters, with nothing said.
#pragma once
#include <string_view>

namespace start {

/// Throws rt::DataError naming what is missing: the first room, a room the menus lead to, an asset
/// the game's code names, or a language file (or a row of one). Reads every language file, so that none is first read
/// in the middle of play.
void check_game_data(std::string_view first_room);

} // namespace start
