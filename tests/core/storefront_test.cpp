/*
 * Runs the Steam, GOG and Epic controllers against offline services that fail on request and
 * record what they were asked. A test sets the failures first, connects one storefront, then lets
 * game steps pass, since the retries run on the game's timers. It then checks the g::on_ flags,
 * the log and the service's records. The last test covers the completion figure and the
 * achievement that comes with it.
 */
#include "core_fixture.hpp"

#include "core/percentage.hpp"
#include "core/storefront/achievements.hpp"
#include "core/storefront/egs_controller.hpp"
#include "core/storefront/gog_controller.hpp"
#include "core/storefront/offline.hpp"
#include "core/storefront/steam_controller.hpp"
#include "core/storefront/storefront.hpp"

#include "runtime/files/log.hpp"

namespace {

// Owns the three services and lends core their addresses. They die with the fixture, after
// TearDown(), so the addresses must be taken back there or core would keep pointers to dead
// objects.
class Storefront : public fixture::Core {
protected:
    void SetUp() override
    {
        fixture::Core::SetUp();
        core::set_steam_service(&steam);
        core::set_gog_service(&gog);
        core::set_eos_service(&eos);
    }
    void TearDown() override
    {
        core::set_steam_service(nullptr);
        core::set_gog_service(nullptr);
        core::set_eos_service(nullptr);
        // These are globals that outlast the test; one left on would make the next test behave as
        // if it were connected.
        g::on_steam = g::on_gog = g::on_epic = false;
        fixture::Core::TearDown();
    }
    static bool logged(const std::string& line)
    {
        // Looks for the text anywhere in a line, so whatever else the line holds does not matter.
        // Only the lines the log still keeps are searched.
        for (const std::string& l : rt::recent_log_lines())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    core::OfflineSteam steam;
    core::OfflineGog gog;
    core::OfflineEos eos;
};

TEST_F(Storefront, TheDefaultBuildConnectsToNone)
{
    EXPECT_EQ(core::built_storefront(), core::Storefront::none);
    EXPECT_FALSE(rt::exists<steam_controller>() || rt::exists<gog_controller>() || rt::exists<egs_controller>());
    core::steam_achievement_check(5); // no service: nothing happens
    EXPECT_TRUE(steam.unlocked.empty() && gog.unlocked.empty() && eos.unlocked.empty());
    EXPECT_EQ(core::achievement_id(33), "ALL_CLEAR");
    EXPECT_EQ(core::achievement_id(0), "");
    // The numbers 0 and 36 lie just outside the list, whose last entry is 35, and give an empty
    // name.
    EXPECT_EQ(core::achievement_id(36), "");
}

TEST_F(Storefront, SteamRetriesUntilItRunsAndThenUnlocks)
{
    steam.checks_before_ready = 2;
    core::connect_storefront(core::Storefront::steam);
    steps(10);
    EXPECT_TRUE(g::on_steam);
    // Being connected is not enough: this ask comes before the stats are there and unlocks
    // nothing, so the test has to ask again after the wait.
    core::steam_achievement_check(7);
    EXPECT_TRUE(steam.unlocked.empty()); // stats not ready yet
    steps(120);
    EXPECT_EQ(steam.stats_requests, 1);
    core::steam_achievement_check(7);
    EXPECT_EQ(steam.unlocked.count("VAULT_OPEN"), 1u);
}

TEST_F(Storefront, GalaxyRetriesASignInAndAStatsRequestThenUnlocksOnce)
{
    // One failure for each stage. The steps below are counted to stop between the stages, so the
    // log can be checked after each failure and each retry.
    gog.sign_in_errors = 1;
    gog.stats_errors = 1;
    core::connect_storefront(core::Storefront::gog);
    steps(1);
    EXPECT_TRUE(logged("User Sign In ERROR"));
    steps(60); // timer 0: not signed in, so a second sign-in
    EXPECT_TRUE(logged("User Not Signed In"));
    EXPECT_EQ(gog.sign_ins, 2);
    steps(11);
    EXPECT_TRUE(logged("SignInGalaxy SUCCESS"));
    EXPECT_TRUE(logged("RequestUserStatsAndAchievements ERROR"));
    // Signed in but without stats is not yet ready, so the flag stays off until the second stats
    // request succeeds.
    EXPECT_FALSE(g::on_gog);
    steps(62);
    EXPECT_TRUE(logged("RequestUserStatsAndAchievements SUCCESS"));
    EXPECT_TRUE(g::on_gog);
    core::steam_achievement_check(2);
    core::steam_achievement_check(2);
    EXPECT_EQ(gog.unlocked.count("U_RANGER"), 1u);
    EXPECT_EQ(gog.stores, 1); // the second ask found it unlocked
}

TEST_F(Storefront, EpicAsksForASecondFactorAndLogsNeitherTokenNorCode)
{
    // Status 1060 on the first login makes the controller prompt for a code. The reply then
    // travels as the token of a second login, logins[1].
    eos.login_statuses = {1060};
    eos.prompt_replies = {std::string("246810")};
    core::connect_storefront(core::Storefront::epic);
    steps(3);
    EXPECT_EQ(eos.prompts, 1);
    // An ASSERT, as the next line indexes the list and would read past its end if the second login
    // had not been made.
    ASSERT_EQ(eos.logins.size(), 2u);
    EXPECT_EQ(eos.logins[1].token, "246810");
    steps(10);
    EXPECT_TRUE(g::on_epic);
    EXPECT_FALSE(rt::first<egs_controller>()->eos_user_id.empty());
    core::steam_achievement_check(35);
    EXPECT_EQ(eos.unlocked.count("MIMIC"), 1u);
    EXPECT_TRUE(logged("Achievement Unlocked: MIMIC"));
    // Ten minutes on, the login is refreshed with the refresh token.
    steps(36000);
    // At 60 steps a second, 36000 steps are the ten minutes, and the refresh is the third login.
    ASSERT_GE(eos.logins.size(), 3u);
    EXPECT_EQ(eos.logins[2].type, core::EosService::refresh_token);
    // rfind with position 0 can only match at the start, so this asks whether the token begins
    // with "refresh-".
    EXPECT_EQ(eos.logins[2].token.rfind("refresh-", 0), 0u);
    for (const std::string& line : rt::recent_log_lines()) {
        EXPECT_EQ(line.find("246810"), std::string::npos) << line;
        EXPECT_EQ(line.find("access-"), std::string::npos) << line;
        EXPECT_EQ(line.find("refresh-"), std::string::npos) << line;
    }
}

TEST_F(Storefront, AFailedEpicLoginSendsNothingAndClaimsNothing)
{
    eos.login_statuses = {10};
    core::connect_storefront(core::Storefront::epic);
    steps(30);
    EXPECT_TRUE(logged("eos_auth_login failed: the service did not answer"));
    EXPECT_FALSE(g::on_epic);
    // With the login failed, the ask must neither reach the service nor write the line that
    // reports an unlock; both are checked below.
    core::steam_achievement_check(1);
    EXPECT_TRUE(eos.unlocked.empty());
    EXPECT_FALSE(logged("Achievement Unlocked: U_SALAMANDER"));
    // An invalid user asks the service again; the controller going ends the subscriptions.
    eos.send({.type = "eos_auth_login", .status = 3});
    steps(1);
    EXPECT_EQ(eos.follow_ups, 1);
    // The controller has to end its subscriptions when it goes, or the service would go on calling
    // an object that no longer exists.
    rt::first<egs_controller>()->destroy();
    EXPECT_TRUE(eos.subscriptions.empty());
}

TEST_F(Storefront, CompletionFigure)
{
    // No controller exists in this test, so the flag is set and the stats are requested by hand;
    // without them the service would take no unlock.
    g::on_steam = true;
    steam.request_stats();
    core::percentage();
    EXPECT_EQ(g::global_stats[core::completion], 1); // a fresh slot: never 0
    g::global_stats[core::shop_rows_left] = 29;
    core::percentage();
    EXPECT_EQ(g::global_stats[core::completion], 1); // 100 div 39 = 2, 2 div 8 = 0
    // Mission 6 is given goals and results that match, 200 of 200 silver and 1 of 1 collectible,
    // so it counts as 100. Mission 1 gets the same with 1000 silver and 8 chests.
    g::mission_goals[6][core::side_mission] = 1;
    g::mission_goals[6][core::silver_total] = 200;
    g::mission_goals[6][core::collectibles] = 1;
    g::mission_stats[6][core::silver_banked] = 200;
    g::mission_stats[6][core::collectible_found] = 1;
    g::mission_goals[1][core::silver_total] = 1000;
    g::mission_goals[1][core::chest_total] = 8;
    g::mission_stats[1][core::silver_banked] = 1000;
    g::mission_stats[1][core::chests_banked] = 8;
    // Mission 1's own two collectibles, found as well: the mission is complete.
    g::mission_stats[1][core::collectible_found] = g::mission_stats[1][core::collectible_found + 1] = 1;
    core::percentage();
    // The shop's 2 and the two full missions make 202, and the whole division by the eight parts
    // gives 25.
    EXPECT_EQ(g::global_stats[core::completion], (2 + 100 + 100) / 8);
    // Compares the whole set, so an achievement unlocked by mistake, for mission 6 for example,
    // would fail here too.
    EXPECT_EQ(steam.unlocked, (std::set<std::string>{"MANSION_100"}));
}

} // namespace
