// The completion figure of a save slot: the hub's prize chests and shop rows, and each mission's banked silver,
// chests and collectibles, against what there is to find.
#pragma once

namespace core {
/// Recomputes entry 117 (at least 1) and unlocks the "100" achievements it finds earned.
void percentage();
} // namespace core
