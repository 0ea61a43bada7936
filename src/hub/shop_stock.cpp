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
    {0, art::ounce_of_flame, 240},
    {0, art::bloody_coin, 160},
    {0, art::burning_heart, 100},
    {0, art::censer, 100},
    {0, art::bead_of_concentration, 200},
    {0, art::vial_of_blood, 100},
    {0, art::holy_water, 40},
    {0, art::sapphire_amulet, 200},
    {0, art::stopwatch, 120},
    {0, art::sniper_scope, 120},
    {0, art::jackknife, 240},
    {0, art::ghostly_lamp + 3, 300},
    {0, art::amethyst_ring, 160},
    {0, art::dire_bat_wing, 240},
    {0, art::gauntlet_of_celerity, 120},
    {0, art::quicksilver, 240},
    {0, art::mercury, 240},
    {0, art::charred_coin, 40},
    {0, art::night_howlers, 80},
    {0, art::ritual_candle + 3, 200},
    {0, art::argent_cross, 100},
    {0, art::dark_pearl, 80},
    {0, art::frozen_jar, 120},
    {0, art::mysterious_battery + 3, 100},
    {1, art::drop_of_fire, 0},
    {1, art::drop_of_blood, 60},
    {1, art::revolver_barrel, 160},
    {1, art::jade_figurine, 160},
    {1, art::raven_feather, 60},
    {1, art::sigil_of_attunement, 320},
};
constexpr int secret_stock[6] = {art::cheiroballistra, art::tiger_claw,     art::wizard_mask,
                                 art::blazing_orb,     art::fire_drake_egg, art::sigil_of_attunement};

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
