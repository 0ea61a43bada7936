// The progress table: unlocked heroes, currencies, the Vault, help flags seen, the completion figure and the
// record of the run in progress. 120 numbered entries, every one a number but 31 and 32, which are text.
#pragma once
#include "runtime/global.hpp"

#include <array>
#include <string>

namespace core {

/// Entries of the progress table by name; the numbers are the save file's.
enum Stat : int {
    hero_unlocked = 0, // 0 to 5, by hero index
    souls = 8,
    sigils = 9,
    vault_slots = 10,
    vault_slots_max = 11,
    hub_prize_chest = 12, // 12 to 14
    shooting_range_open = 18,
    trading_post_open = 19,
    silver = 20,
    first_loot_seen = 24,
    attack_help_shown = 27,
    vault_door = 26,
    run_mission = 30,    // 0: no run in progress
    run_room = 31,       // text: the room to continue in
    run_level_name = 32, // text: its level name when it was written
    run_hero = 33,
    run_score = 34,
    run_kills = 35,
    run_restarts = 36,
    run_hours = 37,
    run_minutes = 38,
    run_seconds = 39,
    run_hundredths = 40,
    run_silver = 41,
    run_silver_spot = 42, // 42 + i
    run_chests = 71,
    run_chest = 72, // 72 + i
    start_point = 91,
    run_collectible = 92, // 92 + i
    hero_look = 101,      // 101 to 106
    shop_rows = 113,
    shop_rows_left = 114,
    secret_rows = 115,
    secret_rows_left = 116,
    completion = 117,
};

constexpr int stat_count = 120;
using HubChests = std::array<int, 3>;

/// The table itself. Numbers are read and written by index; the two text entries have their own fields.
struct GlobalStats {
    std::array<double, stat_count> number{};
    std::string room;       // entry 31
    std::string level_name; // entry 32
    double& operator[](int i) { return number.at(static_cast<std::size_t>(i)); }
    double operator[](int i) const { return number.at(static_cast<std::size_t>(i)); }
    static bool is_text(int i) { return i == run_room || i == run_level_name; }
};

/// Sets the save format version, the hub prize table and the progress table to their defaults.
void global_stats_reset();
/// Forgets the run in progress (entries 30 to 94, the start point included); writes nothing.
void clear_run();

} // namespace core

namespace g {
MK_GLOBAL(core::GlobalStats, global_stats);
MK_GLOBAL(int, game_version, 53);
MK_GLOBAL(core::HubChests, hub_chest, core::HubChests{4, 11, 17});
} // namespace g
