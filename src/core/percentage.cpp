/*
 * Works out a whole percentage for the hub and one for each mission, adds them and divides by the
 * number of mission rows, so each area weighs the same however much it holds.
 */
#include "core/percentage.hpp"

#include "core/global_stats.hpp"
#include "core/progress_tables.hpp"
#include "core/storefront/achievements.hpp"

#include <algorithm>

namespace core {
namespace {

// Integer shares: a table of nothing to find counts as none found.
long long share(long long found, long long total) { return total > 0 ? found * 100 / total : 0; }
// Bounds a huge value first, since converting a double beyond the integer's range is undefined.
long long whole(double v) { return static_cast<long long>(std::clamp(v, -1e12, 1e12)); }

} // namespace

void percentage()
{
    GlobalStats& gs = g::global_stats;
    const long long hub = share(whole(gs[12] + gs[13] + gs[14] + (gs[shop_rows] - gs[shop_rows_left]) +
                                      (gs[secret_rows] - gs[secret_rows_left])),
                                whole(3 + gs[shop_rows] + gs[secret_rows]));
    const long long slots = static_cast<long long>(std::max<std::size_t>(1, g::mission_goals.size()));
    long long sum = hub;
    for (int m = 1; m < mission_count; ++m) {
        const auto& goals = g::mission_goals;
        const auto& stats = g::mission_stats;
        const int items = std::clamp(static_cast<int>(entry(goals, m, collectibles)), 0, 64);
        double found_items = 0;
        for (int j = 0; j < items; ++j) found_items += entry(stats, m, collectible_found + j);
        // A chest or collectible weighs as much as 100 silver: 250 of 500 silver, 1 of 2 chests
        // and 1 of 3 collectibles give 450 * 100 / 1000 = 45.
        const long long mine =
            share(whole(entry(stats, m, silver_banked) + 100 * entry(stats, m, chests_banked) + 100 * found_items),
                  whole(entry(goals, m, silver_total) + 100 * entry(goals, m, chest_total) +
                        100 * entry(goals, m, collectibles)));
        if (mine >= 100 && entry(goals, m, side_mission) <= 0) steam_achievement_check(17 + 2 * m);
        sum += mine;
    }
    // The division drops the fraction: with eight rows, shares adding up to 399 give 49.
    const long long total = std::max(1LL, sum / slots);
    gs[completion] = static_cast<double>(total);
    if (total >= 100) steam_achievement_check(33);
}

} // namespace core
