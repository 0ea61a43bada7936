// The offline stand-ins behind the storefront interfaces: they answer as a service would, from a script of
// outcomes that tests set, and keep what they were asked. The game ships with these.
#pragma once
#include "core/storefront/services.hpp"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace core {

class OfflineSteam : public SteamService {
public:
    int checks_before_ready = 0; // `initialised` answers false this many times first
    bool deck = false;
    std::set<std::string> unlocked;
    int stats_requests = 0, callbacks = 0;
    bool shut = false;

    bool initialised() override;
    void request_stats() override { ++stats_requests; }
    bool stats_ready() override { return checks_before_ready <= 0 && stats_requests > 0; }
    bool achievement(std::string_view id) override { return unlocked.count(std::string(id)) > 0; }
    bool set_achievement(std::string_view id) override;
    bool on_steam_deck() override { return deck; }
    void run_callbacks() override { ++callbacks; }
    void shutdown() override { shut = true; }
};

class OfflineGog : public GogService {
public:
    int sign_in_errors = 0;    // sign-ins answered with an error first
    int checks_signed_out = 0; // `signed_in` answers false this many times first
    int stats_errors = 0;      // stats requests answered with an error first
    bool store_error = false;
    std::set<std::string> unlocked;
    int sign_ins = 0, stats_requests = 0, stores = 0;
    bool shut = false;

    void sign_in() override;
    bool signed_in() override;
    std::string status() override { return signed_in_ ? "signed in" : "signed out"; }
    void request_user_stats() override;
    std::optional<bool> achievement_unlocked(std::string_view id) override;
    bool unlock(std::string_view id) override;
    void store_stats() override;
    void process() override {}
    std::optional<GogAnswer> next_answer() override;
    void shutdown() override { shut = true; }

private:
    std::deque<GogAnswer> answers_;
    bool signed_in_ = false, have_stats_ = false;
};

class OfflineEos : public EosService {
public:
    /// Statuses of the account logins in turn; once used up, logins succeed.
    std::deque<int> login_statuses;
    /// The second-factor code the stand-in expects after answering 1060.
    std::string expected_code = "246810";
    int connect_status = 0;
    /// What the player types into the next prompts: none dismisses the prompt.
    std::deque<std::optional<std::string>> prompt_replies;

    // What it was asked.
    struct Login {
        Credential type;
        std::string token;
    };
    std::vector<Login> logins;
    std::vector<std::string> connect_tokens;
    std::set<std::string> unlocked; // by product user
    int follow_ups = 0, prompts = 0, ticks = 0;
    std::set<int> subscriptions;
    bool debug_log_shown = false;

    void show_debug_log() override { debug_log_shown = true; }
    int subscribe(Notification n) override;
    void unsubscribe(int id) override { subscriptions.erase(id); }
    void login(Credential type, int scope, std::string_view id, std::string_view token) override;
    EosToken auth_token(std::string_view account_id) override;
    void connect_login(int external_type, std::string_view access_token) override;
    void follow_up() override { ++follow_ups; }
    bool unlock(std::string_view user_id, std::string_view achievement) override;
    int prompt(std::string_view caption, std::string_view default_text) override;
    void tick() override { ++ticks; }
    std::optional<EosAnswer> next_answer() override;

    /// An answer as the service would send it of its own accord (a logout, for one).
    void send(EosAnswer answer) { answers_.push_back(std::move(answer)); }

private:
    std::deque<EosAnswer> answers_;
    int next_subscription_ = 1, next_prompt_ = 1, account_serial_ = 0;
    bool awaiting_code_ = false;
    std::string account_;
};

} // namespace core
