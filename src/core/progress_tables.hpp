// The tables a save slot holds besides the progress table: the mission records and access, the artifact
// access, both shops' sale states, the six hero inventories and the active-artifact flags. Their meaning
// belongs to the missions and to the hub; the core keeps them because it writes and reads the save files.
#pragma once
#include "runtime/global.hpp"

#include <array>
#include <vector>

namespace core {

using Row = std::vector<double>;
using Table = std::vector<Row>;

constexpr int mission_count = 8; // 0 is the hub, 1 to 7 the missions
constexpr int mission_record_size = 91;
constexpr int artifact_count = 69;
constexpr int shop_row_count = 30;
constexpr int secret_shop_row_count = 6;
constexpr int hero_count = 6;
using Inventories = std::array<Row, hero_count>;

/// Entries of a mission's goals and records that the core reads.
enum MissionGoal : int { side_mission = 0, silver_total = 1, chest_total = 2, silver_spots = 10, collectibles = 17 };
enum MissionStat : int { won = 1, silver_banked = 2, chests_banked = 3, collectible_found = 16 };

/// What the tables hold before their owners' builders exist: the shapes the save file expects.
void default_mission_stats_reset();
void default_artifact_access();
void default_artifact_shop();
void default_character_inventory_create();

/// An entry of a row, or 0 when the row or entry is missing.
double entry(const Table& table, int row, int column);

} // namespace core

namespace g {
MK_GLOBAL(core::Table, mission_goals); // [mission][goal]
MK_GLOBAL(core::Table, mission_stats); // [mission][record entry], 91 each
MK_GLOBAL(core::Row, mission_access);  // [mission]
MK_GLOBAL(core::Row, item_access);     // [artifact id]: 1 not owned
MK_GLOBAL(core::Table, item_shop);     // [row][column]; column 0 the sale state
MK_GLOBAL(core::Table, secret_item_shop);
MK_GLOBAL(core::Inventories, inventory); // [hero index][slot]: artifact id, -1 empty
MK_GLOBAL(core::Row, item_active);       // [artifact id]: 1 in the hero's inventory
} // namespace g
