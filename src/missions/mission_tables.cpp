/*
 * Holds the fixed goals, chest contents and unlocks of the missions and applies them to the
 * progress tables in g. mission_stats_reset copies the constants into those tables; afterwards
 * goal reads them and stat both reads and writes progress. The reward and unlock functions act on
 * g::current_mission, so it must still name the mission just played when they are called.
 */
#include "missions/mission_tables.hpp"

#include "combat/score_ui.hpp"
#include "core/artifact_ids.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"

#include <fmt/format.h>

#include <cmath>

namespace missions {

namespace {

struct MissionRow {
    std::array<double, goal_columns> goals;
    std::vector<double> chests; // the artifact in each chest spot; empty: the mission has none
};

// Columns 0-20 of missions 1 to 7; every challenge of the main missions pays 40 silver.
// side silver chests score kills restarts h min s cc spots points first-clear 13-16 collectibles kinds
const MissionRow rows[last_mission] = {
    {{0, 700, 9, 10270, 344, 0, 0, 36, 0, 0, 14, 2, 1, 0, 0, 0, 0, 2, 1, 2, 0},
     {art::bead_of_focus, art::thorned_ring, art::amethyst_bracelet, art::glove_of_swiftness, art::mysterious_battery,
      art::crimson_talon, art::curved_horn, art::blessed_shotshells, art::ritual_candle}},
    {{0, 900, 6, 11810, 797, 0, 0, 50, 0, 0, 21, 2, 1, 0, 0, 0, 0, 1, 1, 0, 0},
     {art::vorpal_blade, art::ghostly_lamp, art::soothing_balm, art::ritual_candle + 1, art::mysterious_battery + 1,
      art::nimble_foot}},
    {{0, 1000, 8, 17700, 841, 0, 1, 0, 0, 0, 23, 3, 1, 0, 0, 0, 0, 3, 1, 3, 2},
     {art::exorcism_scroll, art::mystic_tome, art::bloody_idol, art::barrel_of_doom, art::ritual_candle + 2,
      art::ghostly_lamp + 1, art::mysterious_battery + 2, art::seal_of_anger}},
    {{0, 1000, 8, 21400, 1280, 0, 1, 20, 0, 0, 27, 3, 1, 0, 0, 0, 0, 3, 1, 3, 2},
     {art::pearl_necklace, art::reliquary, art::ewer_of_frost, art::demon_skull, art::ghostly_lamp + 2,
      art::silver_bullet, art::hungering_blade, art::ruby_prism}},
    {{0, 400, 0, 9730, 248, 0, 0, 36, 0, 0, 8, 1, 2, 0, 0, 0, 0, 1, 2, 0, 0}, {}},
    {{1, 200, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}, {}},
    {{1, 200, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}, {}},
};

// What the first clear of a main mission opens: the next mission and a group of Trading Post rows.
struct Unlock {
    // Mission 0 opens no mission, and a last_row of -1 makes the row loop run zero times; mission
    // 5's entry uses both.
    int mission, first_row, last_row;
};
const Unlock unlocks[last_main_mission + 1] = {{0, 0, -1}, {2, 20, 23}, {3, 12, 19}, {4, 4, 11}, {5, 0, 3}, {0, 0, -1}};

// Takes reads and writes of entries that don't exist. stat sets it to 0 each time it hands it out,
// so a lost write doesn't show up in a later lookup.
double scratch = 0;

} // namespace

void mission_stats_reset()
{
    g::mission_access.assign(core::mission_count, 0);
    g::mission_access[1] = 1;
    g::mission_goals.assign(core::mission_count, core::Row{});
    g::mission_chests.assign(core::mission_count, core::Row{});
    for (int m = first_mission; m <= last_mission; ++m) {
        const MissionRow& r = rows[m - 1];
        g::mission_goals[m].assign(r.goals.begin(), r.goals.end());
        g::mission_chests[m] = r.chests.empty() ? core::Row{-1} : core::Row(r.chests.begin(), r.chests.end());
    }
    g::mission_stats.assign(core::mission_count, core::Row(core::mission_record_size, 0));
    // These records start at -1 because 0 is a real result: a run without restarts must be told
    // from no run at all.
    for (core::Row& row : g::mission_stats)
        for (int e : {best_score, most_kills, fewest_restarts, best_hundredths}) row[e] = -1;
}

double goal(int mission, int column) { return core::entry(g::mission_goals, mission, column); }

double& stat(int mission, int entry)
{
    if (mission < 0 || static_cast<std::size_t>(mission) >= g::mission_stats.size()) return scratch = 0;
    core::Row& row = g::mission_stats[static_cast<std::size_t>(mission)];
    if (entry < 0 || static_cast<std::size_t>(entry) >= row.size()) return scratch = 0;
    return row[static_cast<std::size_t>(entry)];
}

bool is_side_mission(int mission) { return goal(mission, side) > 0; }

void mission_progression_unlock()
{
    const int m = g::current_mission;
    if (m < first_mission || m > last_main_mission) return;
    const Unlock& u = unlocks[m];
    if (u.mission > 0 && static_cast<std::size_t>(u.mission) < g::mission_access.size())
        g::mission_access[static_cast<std::size_t>(u.mission)] = 1;
    for (int row = u.first_row; row <= u.last_row; ++row)
        if (static_cast<std::size_t>(row) < g::item_shop.size() && !g::item_shop[static_cast<std::size_t>(row)].empty())
            g::item_shop[static_cast<std::size_t>(row)][0] = 1;
}

// Looks up the reward code in the goals row, marks a matching collectible as got, then pays by
// code. Nothing here stops a second payment, so the caller must ask once per reward; the victory
// screen does so through cleared and challenge_paid.
void challenge_reward(bool is_challenge, int n)
{
    const int m = g::current_mission;
    int code = 0;
    if (!is_challenge) {
        code = static_cast<int>(goal(m, collectible_kind + n));
        stat(m, collectible_got + n) = 1;
    } else {
        code = static_cast<int>(goal(m, challenge_rewards + n));
        // A first-clear sigil or soul is the mission's collectible of that kind.
        if (code > 0)
            for (int i = 0; i < goal(m, collectible_count); ++i)
                if (goal(m, collectible_kind + i) == code && stat(m, collectible_got + i) == 0) {
                    // One reward marks one collectible. The first clear of mission 1 has code 1,
                    // which matches the first of its kinds 1 and 2, so collectible 0 is marked.
                    stat(m, collectible_got + i) = 1;
                    break;
                }
    }
    switch (code) {
    case reward_silver: {
        // Challenge 1 reads slot 7, and a slot beyond the array pays 0. The amount goes both to
        // the player's total and to the mission's own banked silver.
        const std::size_t slot = static_cast<std::size_t>(6 + n);
        const double amount = slot < g::silver_array.size() ? g::silver_array[slot] : 0;
        g::global_stats[core::silver] += amount;
        stat(m, silver_banked) += amount;
        break;
    }
    case reward_sigil: g::global_stats[core::sigils] += 1; break;
    case reward_soul: g::global_stats[core::souls] += 1; break;
    case reward_scroll: {
        // Only two missions' scrolls open something: mission 3's opens mission 7, and mission 4's
        // opens mission 6.
        const int opens = m == 3 ? 7 : m == 4 ? 6 : 0;
        if (opens > 0 && static_cast<std::size_t>(opens) < g::mission_access.size())
            g::mission_access[static_cast<std::size_t>(opens)] = 1;
        break;
    }
    default: break;
    }
}

std::string time_text(double hours, double minutes, double seconds, double hundredths)
{
    // The values are doubles, so they are rounded to integers for the two-digit fields. 1, 5, 9, 7
    // gives 1:05:09.07, and with 0 hours the result is 05:09.07.
    auto whole = [](double v) { return static_cast<long>(std::nearbyint(v)); };
    std::string t = fmt::format("{:02}:{:02}.{:02}", whole(minutes), whole(seconds), whole(hundredths));
    return whole(hours) > 0 ? fmt::format("{}:{}", whole(hours), t) : t;
}

} // namespace missions
