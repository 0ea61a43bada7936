// The save slots: three files, each the Base64 text of one JSON object of lists, followed by a 0 byte.
#pragma once
#include "runtime/instance.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace core {

constexpr int slot_count = 3;

/// What a slot's file holds, as far as the save-slot screen needs to know before loading it. A file that does not
/// decode or says no version is damaged; it and a file of a newer version than the game's are read by nothing and
/// written over by nothing.
enum class SlotState { empty, readable, damaged, newer };

/// "mk_save1.sav" to "mk_save3.sav".
std::string slot_file(int slot);

/// The tables as the save file's text (before Base64), and back. `load_text` returns false and changes nothing
/// when the text is not a JSON object.
std::string save_text();
bool load_text(std::string_view json);

/// Writes the slot in use; a failed write keeps the old file, is logged and tells the player. A damaged slot or
/// one of a newer version is kept as it is. False when nothing was written.
bool save();
/// Reads the slot in use over freshly reset tables. A file that does not decode, says no version, holds a list
/// of the wrong type or comes from a newer version changes nothing and is left alone; false then.
bool load();
/// The version of a slot's file; none when it is missing, does not decode or says no version.
std::optional<double> load_save_version(int slot);
SlotState slot_state(int slot);
/// The completion figure of a slot (entry 117 as a whole 0 to 100, plus 1000 once mission 5 is won); none when
/// it does not decode.
std::optional<double> load_percentage(int slot);
/// Deletes a slot's file; the save-slot screen asks the player first for a damaged one.
bool delete_slot(int slot);

/// Removes what a write cut short by a kill or a crash left beside the files (".part"); run at start.
void clear_unfinished_writes();

/// Every progress table to its start, for a new slot; writes nothing.
void fresh_save();

/// The hero index of a hero class (-1 for anything else), and the class of an index (none outside 0 to 5).
int character_save(rt::Class hero);
rt::Class character_load(int index);

} // namespace core
