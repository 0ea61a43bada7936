/*
 * Drives the Epic login as a chain of requests and queued answers. Creation subscribes to the
 * notifications and asks for a login; each step ticks the service and passes its waiting answers
 * to on_answer, which goes from the account login to the connect login and, once that gives a
 * user, sets g::on_epic. The login is kept in login_state, outside the instance, whose two id
 * fields are copies of it.
 */
#include "core/storefront/egs_controller.hpp"

#include "core/globals.hpp"
#include "core/storefront/achievements.hpp"

namespace {

using core::EosService;

// The login lives outside the world: a quick-load puts the controller back as it was at the snapshot, and
// must not make the game forget a login that happened since.
struct Login {
    // The account comes from the first login and the user from the connect login after it, so the
    // account can be set while the user is still empty.
    std::string account, user;
    bool closed = false;
} login_state;

void log_in(std::string_view code)
{
    core::eos_service().login(EosService::exchange_code, EosService::scope_profile_friends_presence, "", code);
}

} // namespace

std::array<int*, 6> egs_controller::notify_ids()
{
    return {&NotifyID_Auth_LoginStatusChanged,    &NotifyID_Connect_AuthExpiration,
            &NotifyID_Connect_LoginStatusChanged, &NotifyID_Friends,
            &NotifyID_Achievements_UnlockedV2,    &NotifyID_UI_DisplaySettingsUpdated};
}

void egs_controller::on_create()
{
    persistent = true;
    // These values outlive the instance, so a new controller clears them; a leftover closed flag
    // would keep close_connection from unsubscribing.
    login_state = {};
    EosService& eos = core::eos_service();
    eos.show_debug_log();
    int n = 0;
    // The position in notify_ids is cast to the notification kind, so that list must keep the
    // order of the enum.
    for (int* id : notify_ids()) *id = eos.subscribe(static_cast<EosService::Notification>(n++));
    log_in("");
    timers[ready] = 10;
}

void egs_controller::on_timer(int n)
{
    if (n == ready) g::on_epic = !login_state.user.empty();
    if (n == refresh_login) {
        // Set again before the request, so a refresh that fails is still followed by another try.
        timers[refresh_login] = RefreshPeriod_AccountID;
        const core::EosToken token = core::eos_service().auth_token(login_state.account);
        core::eos_service().login(EosService::refresh_token, EosService::scope_profile_friends_presence, "",
                                  token.refresh_token);
    }
}

void egs_controller::on_step()
{
    // Copied every step, so ids put back by a quick-load give way to the current login.
    eos_account_id = login_state.account;
    eos_user_id = login_state.user;
    EosService& eos = core::eos_service();
    eos.tick();
    while (std::optional<core::EosAnswer> a = eos.next_answer()) on_answer(*a);
}

void egs_controller::on_answer(const core::EosAnswer& a)
{
    EosService& eos = core::eos_service();
    if (a.prompt != 0) {
        // An answer to any prompt but the open one is dropped. A cancelled or empty reply closes
        // the prompt without a new login.
        const bool ours = a.prompt == request_MFA;
        if (ours) request_MFA = 0;
        if (ours && a.confirmed && !a.text.empty()) log_in(a.text);
        return;
    }
    if (a.type == "eos_auth_logout") {
        login_state.account.clear();
        login_state.user.clear();
        eos_account_id.clear();
        eos_user_id.clear();
        // Without an account there is no token to refresh with.
        timers[refresh_login].cancel();
        g::on_epic = false;
    } else if (a.type == "eos_auth_login" || a.type == "eos_auth_link_account") {
        if (a.status == 0) {
            timers[refresh_login] = RefreshPeriod_AccountID;
            login_state.account = eos_account_id = a.account_id;
            // The access token of the account just logged in buys the connect login; g::on_epic
            // waits for that second answer.
            eos.connect_login(EosService::external_epic, eos.auth_token(login_state.account).access_token);
            core::debug_log(a.type + " succeeded!");
        } else if (a.status == 3) {
            eos.follow_up();
            core::debug_log(a.type + ": invalid user");
        } else if (a.status == 1060) {
            request_MFA = eos.prompt("token", "");
            core::debug_log(a.type + ": a second-factor code is required");
        } else {
            core::debug_log(a.type + " failed: " + a.status_message);
        }
    } else if (a.type == "eos_connect_login" || a.type == "eos_connect_create_user") {
        if (a.status == 0) {
            login_state.user = eos_user_id = a.local_user_id;
            g::on_epic = true;
            core::debug_log(a.type + " succeeded!");
        } else if (a.status == 3) {
            eos.follow_up();
        }
    }
}

void egs_controller::close_connection()
{
    // Destruction and game end both come here, and the flag lets the first one alone unsubscribe.
    if (login_state.closed) return;
    login_state.closed = true;
    EosService& eos = core::eos_service();
    for (int* id : notify_ids()) eos.unsubscribe(*id);
    eos.follow_up();
}

// The subscriptions end with the program or the controller, not with a quick-load's clean-up.
void egs_controller::on_destroy() { close_connection(); }
void egs_controller::on_game_end() { close_connection(); }

MK_CLASS(egs_controller, rt::Instance)

namespace core {
const std::string& eos_logged_in_user() { return login_state.user; }
} // namespace core
