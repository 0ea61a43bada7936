/*
 * Keeps the three storefront services in memory, with no network behind them. Counters and queues
 * set from outside decide which calls fail and how often, while other counters and sets record
 * what was asked. Galaxy and Epic requests put their result in a queue that next_answer empties
 * one at a time, oldest first, so callers meet the same request-then-answer order for success and
 * failure.
 */
#include "core/storefront/offline.hpp"

namespace core {

// ---- Steam

bool OfflineSteam::initialised()
{
    // Each call uses up one check: with 2 set, the first two calls return false and the third
    // true.
    if (checks_before_ready > 0) {
        --checks_before_ready;
        return false;
    }
    return true;
}

bool OfflineSteam::set_achievement(std::string_view id)
{
    // Refuses while checks remain but uses none up; initialised does that.
    if (checks_before_ready > 0) return false;
    unlocked.insert(std::string(id));
    return true;
}

// ---- Galaxy

void OfflineGog::sign_in()
{
    ++sign_ins;
    // With sign_in_errors at 1, the first call answers with an error and the second signs in. An
    // error does not undo an earlier sign-in.
    const bool error = sign_in_errors > 0;
    if (error)
        --sign_in_errors;
    else
        signed_in_ = true;
    answers_.push_back({"GOG_User_SignInGalaxy", error});
}

bool OfflineGog::signed_in()
{
    // Holds back a sign-in that has already succeeded, so the caller's retry path runs.
    if (checks_signed_out > 0) {
        --checks_signed_out;
        return false;
    }
    return signed_in_;
}

void OfflineGog::request_user_stats()
{
    ++stats_requests;
    // Worked out before the counter drops, so a count of 1 fails exactly this request. Stats
    // fetched earlier stay available after a later error.
    const bool error = stats_errors > 0 || !signed_in_;
    if (stats_errors > 0) --stats_errors;
    if (!error) have_stats_ = true;
    answers_.push_back({"GOG_Stats_RequestUserStatsAndAchievements", error});
}

std::optional<bool> OfflineGog::achievement_unlocked(std::string_view id)
{
    if (!have_stats_) return std::nullopt;
    return unlocked.count(std::string(id)) > 0;
}

bool OfflineGog::unlock(std::string_view id)
{
    if (!have_stats_) return false;
    unlocked.insert(std::string(id));
    return true;
}

void OfflineGog::store_stats()
{
    ++stores;
    answers_.push_back({"GOG_Stats_StoreStatsAndAchievements", store_error});
}

std::optional<GogAnswer> OfflineGog::next_answer()
{
    if (answers_.empty()) return std::nullopt;
    GogAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

// ---- Epic

int OfflineEos::subscribe(Notification)
{
    int id = next_subscription_++;
    subscriptions.insert(id);
    return id;
}

void OfflineEos::login(Credential type, int, std::string_view, std::string_view token)
{
    logins.push_back({type, std::string(token)});
    EosAnswer a{.type = "eos_auth_login"};
    // A status of 1060 makes the next exchange-code login a test against expected_code, giving 0
    // or 10. That try ends the wait either way, so after a wrong code the next login goes by
    // login_statuses again.
    if (awaiting_code_ && type == exchange_code) {
        awaiting_code_ = false;
        a.status = token == expected_code ? 0 : 10;
        if (a.status != 0) a.status_message = "the code was not accepted";
    } else if (!login_statuses.empty()) {
        a.status = login_statuses.front();
        login_statuses.pop_front();
        if (a.status == 1060) awaiting_code_ = true;
        if (a.status != 0 && a.status != 3 && a.status != 1060) a.status_message = "the service did not answer";
    }
    if (a.status == 0) {
        // Every success makes a new account name, a refresh included, and auth_token then knows
        // only the newest one.
        account_ = "account-" + std::to_string(++account_serial_);
        a.account_id = account_;
    }
    answers_.push_back(std::move(a));
}

EosToken OfflineEos::auth_token(std::string_view account_id)
{
    if (account_id.empty() || account_id != account_) return {};
    return {"access-" + account_, "refresh-" + account_};
}

void OfflineEos::connect_login(int, std::string_view access_token)
{
    connect_tokens.emplace_back(access_token);
    // An empty token, as auth_token returns for an unknown account, always gives status 3,
    // whatever connect_status says.
    EosAnswer a{.type = "eos_connect_login", .status = access_token.empty() ? 3 : connect_status};
    if (a.status == 0) a.local_user_id = "user-" + account_;
    answers_.push_back(std::move(a));
}

bool OfflineEos::unlock(std::string_view user_id, std::string_view achievement)
{
    if (user_id.empty()) return false;
    unlocked.insert(std::string(achievement));
    return true;
}

int OfflineEos::prompt(std::string_view, std::string_view)
{
    ++prompts;
    int id = next_prompt_++;
    // With no reply lined up the prompt stays open and no answer comes. A reply without a value
    // counts as cancelled: confirmed is false and the text empty.
    if (!prompt_replies.empty()) {
        std::optional<std::string> reply = prompt_replies.front();
        prompt_replies.pop_front();
        answers_.push_back({.prompt = id, .confirmed = reply.has_value(), .text = reply.value_or("")});
    }
    return id;
}

std::optional<EosAnswer> OfflineEos::next_answer()
{
    if (answers_.empty()) return std::nullopt;
    EosAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

} // namespace core
