// The hero's active artifacts, recomputed when he is chosen. The Vault owns this rule; until its inventories
// land on this branch the hub keeps its own copy of it here, under another name, so the two never clash.
#pragma once

namespace hub {
/// Sets `item_active` from the first "most Vault slots" entries of the hero's inventory (by hero index); every
/// flag 0 when no hero is in play.
void character_inventory_assign(int hero);
} // namespace hub
