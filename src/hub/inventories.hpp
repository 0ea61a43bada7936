// The heroes' Vault inventories and the active flags the game reads. Each hero has one entry per Vault slot
// (the artifact covering it, or -1); an artifact of several cells stands in every slot it covers. The flags say
// which artifacts the hero in play carries; they are derived from that hero's inventory at fixed moments only.
#pragma once
#include "core/progress_tables.hpp"

namespace hub {

inline core::Row& hunter_inventory() { return g::inventory[0]; }
inline core::Row& cowgirl_inventory() { return g::inventory[1]; }
inline core::Row& reptile_inventory() { return g::inventory[2]; }
inline core::Row& werewolf_inventory() { return g::inventory[3]; }
inline core::Row& sorceress_inventory() { return g::inventory[4]; }
inline core::Row& warlock_inventory() { return g::inventory[5]; }

/// Six empty inventories of the largest slot count and no flag set; then the flags from the hero in play.
void character_inventory_create();
/// Recomputes `item_active` from the inventory of the hero in play; every flag 0 when there is none.
void character_inventory_assign();

} // namespace hub
