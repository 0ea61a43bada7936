/*
 * Rebuilds the heroes' slot rows and derives from the row of the hero in play which artifacts
 * count as active.
 */
#include "hub/inventories.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "hub/artifact_tables.hpp"

#include <algorithm>

namespace hub {

void character_inventory_create()
{
    const auto slots = static_cast<std::size_t>(std::clamp(g::global_stats[core::vault_slots_max], 0.0, 64.0));
    // Overwrites whatever the rows held, so nothing carried survives this call.
    for (core::Row& hero : g::inventory) hero.assign(slots, -1);
    g::item_active.assign(static_cast<std::size_t>(g::item_number), 0);
    character_inventory_assign();
}

void character_inventory_assign()
{
    // Cleared before the hero is looked up, so that no hero means no flags and a removed artifact
    // loses its own.
    g::item_active.assign(static_cast<std::size_t>(g::item_number), 0);
    const int hero = hero_index(g::character);
    if (hero < 0) return;
    const core::Row& inventory = g::inventory[static_cast<std::size_t>(hero)];
    const auto slots = static_cast<std::size_t>(std::clamp(g::global_stats[core::vault_slots_max], 0.0, 64.0));
    for (std::size_t i = 0; i < slots && i < inventory.size(); ++i) {
        // An artifact covering two slots just sets its flag twice; -1 is skipped.
        const int id = static_cast<int>(inventory[i]);
        if (id >= 0 && id < g::item_number) g::item_active[static_cast<std::size_t>(id)] = 1;
    }
}

} // namespace hub
