/*
 * Turns an achievement number into its service id and unlocks it on each storefront whose flag is
 * set. The three storefront blocks run independently, so one that is not ready does not hold back
 * the others. Nothing is queued here: a request that a service cannot take yet is dropped and has
 * to be made again.
 */
#include "core/storefront/achievements.hpp"

#include "core/globals.hpp"
#include "core/storefront/egs_controller.hpp"
#include "core/storefront/services.hpp"

#include <array>
#include <string>

namespace core {
namespace {

// The empty entry at 0 lets numbers from 1 index directly: 4 gives TUTORIAL_FC and 35 gives MIMIC.
// Moving an entry changes which achievement a number unlocks.
constexpr std::array<std::string_view, achievement_count + 1> ids{
    "",           "U_SALAMANDER", "U_RANGER",        "U_WARLOCK",      "TUTORIAL_FC", "SHOP_OPEN",   "SHOP_CLEAR",
    "VAULT_OPEN", "VAULT_MAX",    "CURATOR_OPEN",    "CURATOR_CLEAR",  "RANGE_OPEN",  "SIGIL_1",     "SIGIL_MAX",
    "U_RIVER",    "U_GATE",       "RETREAT_1",       "RETREAT_ALL",    "MANSION_FC",  "MANSION_100", "TOXIC_FC",
    "TOXIC_100",  "GRAVEYARD_FC", "GRAVEYARD_100",   "STREETS_FC",     "STREETS_100", "MOUNTAIN_FC", "MOUNTAIN_100",
    "RIVER_FC",   "GATE_FC",      "ELITE_PROTOTYPE", "ELITE_OVERSEER", "ELITE_BEAST", "ALL_CLEAR",   "BALLOON",
    "MIMIC",
};

} // namespace

std::string_view achievement_id(int number)
{
    return number >= 1 && number <= achievement_count ? ids[static_cast<std::size_t>(number)] : ids[0];
}

void steam_achievement_check(int number)
{
    const std::string_view id = achievement_id(number);
    if (id.empty()) return;
    const std::string name(id);
    if (g::on_steam) {
        SteamService& steam = steam_service();
        if (steam.stats_ready() && !steam.achievement(id)) steam.set_achievement(id);
    }
    if (g::on_gog) {
        GogService& gog = gog_service();
        const std::optional<bool> unlocked = gog.achievement_unlocked(id);
        debug_log("Achievement Status " + name + " : " + (unlocked ? (*unlocked ? "1" : "0") : "unknown"));
        // No value means the status is unknown, so nothing is sent; a definite false unlocks first
        // and then stores.
        if (unlocked && !*unlocked) {
            debug_log("Achievement Unlocked: " + name);
            gog.unlock(id);
            gog.store_stats();
        }
    }
    if (g::on_epic) {
        const std::string& user = eos_logged_in_user();
        // The empty test comes first, so unlock is not called before a login has given a user.
        if (!user.empty() && eos_service().unlock(user, id))
            debug_log("Achievement Unlocked: " + name);
        else
            debug_log("Achievement Not Sent: " + name);
    }
}

} // namespace core
