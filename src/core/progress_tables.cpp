/*
 * Fills the progress tables with blank records of fixed shapes, and reads a table with bounds
 * checks, so that a missing row or column counts as 0.
 */
#include "core/progress_tables.hpp"

#include "core/global_stats.hpp"

namespace core {

void default_mission_stats_reset()
{
    g::mission_access.assign(mission_count, 0);
    g::mission_goals.assign(mission_count, Row(20, 0));
    g::mission_stats.assign(mission_count, Row(mission_record_size, 0));
}

void default_artifact_access() { g::item_access.assign(artifact_count, 1); }

void default_artifact_shop()
{
    g::item_shop.assign(shop_row_count, Row(1, 0));
    g::secret_item_shop.assign(secret_shop_row_count, Row(1, 0));
}

void default_character_inventory_create()
{
    const auto slots = static_cast<std::size_t>(std::clamp(g::global_stats[vault_slots_max], 0.0, 64.0));
    // A slot starts at -1 because 0 is a valid artifact id. The row length set here also limits
    // how many entries a load can copy in.
    for (Row& hero : g::inventory) hero.assign(slots, -1);
    g::item_active.assign(artifact_count, 0);
}

double entry(const Table& table, int row, int column)
{
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return 0;
    const Row& r = table[static_cast<std::size_t>(row)];
    if (column < 0 || static_cast<std::size_t>(column) >= r.size()) return 0;
    return r[static_cast<std::size_t>(column)];
}

} // namespace core
