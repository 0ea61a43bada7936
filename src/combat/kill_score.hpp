// The kill score: whatever dies for score (a monster, or a body, totem, hand, head, coffin, ward or monolith that
// is no monster) pays its full health, times 1 when small, 2 when normal and 5 when it dies as an elite, through
// `score_ui`, and counts as a kill.
#pragma once
#include "combat/score_ui.hpp"

struct breakable;

namespace combat {
/// Pays the kill of `killed` as an elite of kind `elite_kind` (0: a plain kill). A summoned one pays nothing.
/// An elite's full health first gets back what the elite weakener took from its kind at creation.
void enemy_score_up(breakable& killed, int elite_kind);
/// Pays the kill as what it is: an elite of its own kind, or plain.
void enemy_score_up(breakable& killed);
} // namespace combat
