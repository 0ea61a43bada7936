/*
 * The full reset builds a fresh table and moves it in, so entries not named here become zero.
 */
#include "core/global_stats.hpp"

namespace core {

void global_stats_reset()
{
    g::game_version = 53;
    g::hub_chest = {4, 11, 17};
    GlobalStats s;
    for (int hero : {0, 3, 4}) s[hero_unlocked + hero] = 1;
    s[vault_slots] = 4;
    s[vault_slots_max] = 12;
    s[shop_rows] = s[shop_rows_left] = 30;
    s[secret_rows] = s[secret_rows_left] = 6;
    s[completion] = 1;
    g::global_stats = std::move(s);
}

void clear_run()
{
    GlobalStats& s = g::global_stats;
    // Entries 31 and 32 fall in this range, but their text is cleared separately.
    for (int i = run_mission; i <= run_collectible + 2; ++i) s[i] = 0;
    s.room.clear();
    s.level_name.clear();
}

} // namespace core
