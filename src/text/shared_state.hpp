// Game state that the texts and the message windows read and write but do not own: the language globals that
// the settings file keeps, and the two freezes of play. They belong to the core's globals; they stand here, with
// the same names, types and first values, until that header is in the tree, and then go.
#pragma once
#include "runtime/global.hpp"

namespace g {
MK_GLOBAL(int, translations, 15);
/// The language shown: 0 to 14, or -1 until the player has chosen one.
MK_GLOBAL(int, translation, -1);
MK_GLOBAL(bool, monster_pause, false);
MK_GLOBAL(bool, player_pause, false);
} // namespace g
