// The connection to the Epic storefront: logs the player in (asking for a second-factor code when the service
// wants one), refreshes the login every ten minutes, and lets achievements through once logged in.
#pragma once
#include "core/storefront/services.hpp"
#include "runtime/instance.hpp"

#include <array>
#include <string>

struct egs_controller : rt::Instance {
    enum Timers { refresh_login = 0, ready = 1 };
    std::string eos_account_id; // the Epic account
    std::string eos_user_id;    // the product user the achievements go to
    int RefreshPeriod_AccountID = 600 * 60;
    int request_MFA = 0; // the open second-factor prompt, 0 none
    int NotifyID_Auth_LoginStatusChanged = 0, NotifyID_Connect_AuthExpiration = 0,
        NotifyID_Connect_LoginStatusChanged = 0, NotifyID_Friends = 0, NotifyID_Achievements_UnlockedV2 = 0,
        NotifyID_UI_DisplaySettingsUpdated = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_game_end() override;
    void on_answer(const core::EosAnswer& answer);

    std::array<int*, 6> notify_ids();
    void close_connection();
};

namespace core {
/// The product user of the Epic login, empty until the login has succeeded.
const std::string& eos_logged_in_user();
} // namespace core
