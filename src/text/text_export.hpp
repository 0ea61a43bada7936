// The development export of every text table: mk_text.txt in the game's file folder, UTF-8, one block per
// language. Nothing in the game runs it; the driver's "texts" command does.
#pragma once
#include <string>

namespace txt {
/// The file's content.
std::string game_text_export();
/// Writes mk_text.txt, replacing an earlier one; false when the file cannot be written.
bool write_game_text_to_file();
} // namespace txt
