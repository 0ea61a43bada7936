/*
 * Rebuilds the active artifact flags from nothing, so none of the previous hero's stay on.
 */
#include "hub/hub_inventory.hpp"

#include "core/global_stats.hpp"
#include "core/progress_tables.hpp"

#include <algorithm>

namespace hub {

void character_inventory_assign(int hero)
{
    g::item_active.assign(core::artifact_count, 0.0);
    if (hero < 0 || hero >= core::hero_count) return;
    const core::Row& slots = g::inventory[static_cast<std::size_t>(hero)];
    // A negative slot count becomes 0 before the unsigned cast; 3 slots and 5 entries use the
    // first 3.
    const auto n =
        std::min(slots.size(), static_cast<std::size_t>(std::max(0.0, g::global_stats[core::vault_slots_max])));
    for (std::size_t i = 0; i < n; ++i) {
        const double id = slots[i];
        if (id >= 0 && id < core::artifact_count) g::item_active[static_cast<std::size_t>(id)] = 1;
    }
}

} // namespace hub
