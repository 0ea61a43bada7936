/*
 * Signs in to Galaxy and fetches the achievements, with one timer driving both the check and the
 * retries. Each step processes the service and hands its waiting answers to on_answer, which sets
 * the timer again or, once the stats have arrived, sets g::on_gog. Until then
 * steam_achievement_check may skip this service.
 */
#include "core/storefront/gog_controller.hpp"

#include "core/globals.hpp"
#include "core/storefront/achievements.hpp"

void gog_controller::on_create()
{
    persistent = true;
    core::GogService& gog = core::gog_service();
    gog.sign_in();
    core::debug_log("Galaxy status: " + gog.status());
    timers[check_sign_in] = 60;
}

void gog_controller::on_timer(int n)
{
    // The timer is not set again when the stats are requested; the answer to that request decides
    // whether another round is needed.
    if (n != check_sign_in) return;
    core::GogService& gog = core::gog_service();
    if (gog.signed_in()) {
        gog.request_user_stats();
        core::debug_log("RequestUserStatsAndAchievements START");
    } else {
        core::debug_log("User Not Signed In");
        core::debug_log("Galaxy status: " + gog.status());
        gog.sign_in();
        timers[check_sign_in] = 60;
    }
}

void gog_controller::on_step()
{
    core::GogService& gog = core::gog_service();
    gog.process();
    while (std::optional<core::GogAnswer> a = gog.next_answer()) on_answer(*a);
}

void gog_controller::on_answer(const core::GogAnswer& a)
{
    if (a.type == "GOG_User_SignInGalaxy") {
        if (a.error) {
            core::debug_log("User Sign In ERROR");
            // The timer set along with the sign-in is still running and brings the next try.
            return;
        }
        // Shortens the wait from 60 to 10, so the stats are requested soon after the sign-in.
        timers[check_sign_in] = 10;
        core::debug_log("SignInGalaxy SUCCESS");
    } else if (a.type == "GOG_Stats_RequestUserStatsAndAchievements") {
        if (a.error) {
            core::debug_log("RequestUserStatsAndAchievements ERROR");
            // Goes back through the sign-in check rather than straight to a new request, as the
            // player may no longer be signed in.
            timers[check_sign_in] = 60;
            return;
        }
        core::debug_log("RequestUserStatsAndAchievements SUCCESS");
        g::on_gog = true;
    } else if (a.type == "GOG_Stats_StoreStatsAndAchievements") {
        core::debug_log(a.error ? "StoreStatsAndAchievements ERROR" : "StoreStatsAndAchievements SUCCESS");
    }
}

void gog_controller::on_game_end() { core::gog_service().shutdown(); }

MK_CLASS(gog_controller, rt::Instance)
