// What the game asks of the three storefront services, each through a small interface of its own. The game
// ships with offline stand-ins behind all three (see offline.hpp): it never talks to a real service.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

class SteamService {
public:
    virtual ~SteamService() = default;
    virtual bool initialised() = 0;
    /// Asks for the user's stats; `stats_ready` turns true when they have come.
    virtual void request_stats() = 0;
    virtual bool stats_ready() = 0;
    virtual bool achievement(std::string_view id) = 0;
    virtual bool set_achievement(std::string_view id) = 0;
    virtual bool on_steam_deck() = 0;
    virtual void run_callbacks() = 0;
    virtual void shutdown() = 0;
};

/// An answer of the Galaxy service, by its type: "GOG_User_SignInGalaxy", "GOG_Stats_RequestUserStatsAndAchievements"
/// or "GOG_Stats_StoreStatsAndAchievements".
struct GogAnswer {
    std::string type;
    bool error = false;
};

class GogService {
public:
    virtual ~GogService() = default;
    virtual void sign_in() = 0;
    virtual bool signed_in() = 0;
    /// A status value for the debug log.
    virtual std::string status() = 0;
    virtual void request_user_stats() = 0;
    /// Whether the achievement is unlocked; none when the query failed.
    virtual std::optional<bool> achievement_unlocked(std::string_view id) = 0;
    virtual bool unlock(std::string_view id) = 0;
    virtual void store_stats() = 0;
    virtual void process() = 0;
    /// The next answer that has arrived, if any.
    virtual std::optional<GogAnswer> next_answer() = 0;
    virtual void shutdown() = 0;
};

/// An answer of the Epic service: "eos_auth_login", "eos_auth_link_account", "eos_auth_logout",
/// "eos_connect_login", "eos_connect_create_user"; or, with `prompt` set, the player's reply to a text prompt.
struct EosAnswer {
    std::string type;
    int status = 0;
    std::string status_message;
    std::string account_id;
    std::string local_user_id;
    int prompt = 0; // the prompt this answers, 0 for a service answer
    bool confirmed = false;
    std::string text;
};

struct EosToken {
    std::string access_token, refresh_token;
};

class EosService {
public:
    virtual ~EosService() = default;
    enum Credential { exchange_code = 1, refresh_token = 5 };
    static constexpr int scope_profile_friends_presence = 7;
    static constexpr int external_epic = 0;
    enum Notification {
        auth_login_status = 0,
        connect_auth_expiration,
        connect_login_status,
        friends,
        achievements_unlocked,
        ui_display_settings,
        notification_count
    };

    virtual void show_debug_log() = 0;
    virtual int subscribe(Notification n) = 0;
    virtual void unsubscribe(int id) = 0;
    virtual void login(Credential type, int scope, std::string_view id, std::string_view token) = 0;
    virtual EosToken auth_token(std::string_view account_id) = 0;
    virtual void connect_login(int external_type, std::string_view access_token) = 0;
    /// The request made on an invalid-user answer and at clean-up.
    virtual void follow_up() = 0;
    virtual bool unlock(std::string_view user_id, std::string_view achievement) = 0;
    /// Opens a text prompt for the player; returns its number.
    virtual int prompt(std::string_view caption, std::string_view default_text) = 0;
    virtual void tick() = 0;
    virtual std::optional<EosAnswer> next_answer() = 0;
};

/// The services in use: the offline stand-ins unless a test or the build hands in others.
SteamService& steam_service();
GogService& gog_service();
EosService& eos_service();
void set_steam_service(SteamService* s);
void set_gog_service(GogService* s);
void set_eos_service(EosService* s);

} // namespace core
