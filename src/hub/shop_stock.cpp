// The two shops' stock: the Trading Post's 30 rows for silver, opened group by group as the main missions are
// first cleared, and the secret shop's six rows for one soul each. A row is on sale, its prerequisite artifact
// (-1 none), the artifact sold and its price.
#include "core/global_stats.hpp"
#include "hub/artifact_tables.hpp"

#include <algorithm>

namespace hub {
namespace {

struct StockRow {
    int on_sale, artifact, price;
};

// Rows 0-3 open at the first clear of mission 4, 4-11 of mission 3, 12-19 of mission 2, 20-23 of mission 1;
// rows 24-29 are on sale from the start, the first of them a gift.
constexpr StockRow trading_post[30] = {
    {0, 1, 240},  {0, 33, 160}, {0, 38, 100}, {0, 46, 100}, {0, 3, 200},  {0, 6, 100},  {0, 9, 40},   {0, 14, 200},
    {0, 42, 120}, {0, 45, 120}, {0, 49, 240}, {0, 68, 300}, {0, 13, 160}, {0, 18, 240}, {0, 22, 120}, {0, 27, 240},
    {0, 28, 240}, {0, 32, 40},  {0, 34, 80},  {0, 64, 200}, {0, 5, 100},  {0, 16, 80},  {0, 36, 120}, {0, 60, 100},
    {1, 0, 0},    {1, 8, 60},   {1, 10, 160}, {1, 29, 160}, {1, 35, 60},  {1, 55, 320},
};
constexpr int secret_stock[6] = {48, 50, 52, 26, 51, 55};

std::size_t rows(int stat) { return static_cast<std::size_t>(std::clamp(g::global_stats[stat], 0.0, 64.0)); }

} // namespace

void artifact_shop()
{
    g::item_shop.assign(rows(core::shop_rows), core::Row{0, -1, 0, 0});
    for (std::size_t r = 0; r < g::item_shop.size() && r < std::size(trading_post); ++r) {
        const StockRow& s = trading_post[r];
        g::item_shop[r] = {static_cast<double>(s.on_sale), -1, static_cast<double>(s.artifact),
                           static_cast<double>(s.price)};
    }
    g::secret_item_shop.assign(rows(core::secret_rows), core::Row{0, -1, 0, 0});
    for (std::size_t r = 0; r < g::secret_item_shop.size() && r < std::size(secret_stock); ++r)
        g::secret_item_shop[r] = {1, -1, static_cast<double>(secret_stock[r]), 1};
}

} // namespace hub
