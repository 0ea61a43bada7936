// The mission tables: what each of the seven missions holds and asks for, what the player has done in it, which
// missions the map shows and which artifact lies in each chest. Built at start-up and for every new save, then
// changed in place by the map, the midpoint markers, the pickups and the victory and retreat screens.
#pragma once
#include "core/progress_tables.hpp"

namespace g {
MK_GLOBAL(core::Table, mission_chests); // [mission][chest]: artifact id; -1 for a mission without chests
} // namespace g

namespace missions {

constexpr int first_mission = 1, last_mission = 7, last_main_mission = 5;

/// Columns of a mission's goals row.
enum Goal : int {
    side = 0,
    silver_goal = 1,
    chest_goal = 2,
    score_target = 3,
    kills_target = 4,
    restarts_allowed = 5,
    time_hours = 6,
    time_minutes = 7,
    time_seconds = 8,
    time_hundredths = 9,
    silver_spot_count = 10,
    start_points = 11,
    challenge_rewards = 12, // 12 + challenge number
    collectible_count = 17,
    collectible_kind = 18, // 18 + i
    goal_columns = 21,
};

/// Entries of a mission's progress row.
enum Record : int {
    cleared = 1,
    silver_banked = 2,
    chests_banked = 3,
    best_score = 4,
    most_kills = 5,
    fewest_restarts = 6,
    best_hours = 7,
    best_minutes = 8,
    best_seconds = 9,
    best_hundredths = 10,  // below 0: no time recorded
    challenge_paid = 10,   // 10 + challenge number 1-4
    collectible_got = 16,  // 16 + i
    midpoint_reached = 39, // 39 + midpoint 0 or 1: start point 1 or 2 unlocked
    spot_taken = 42,       // 42 + i
    chest_taken = 72,      // 72 + i
};

enum Challenge : int {
    first_clear_challenge = 0,
    score_challenge,
    kills_challenge,
    restarts_challenge,
    time_challenge
};
enum Reward : int { reward_silver = 0, reward_sigil = 1, reward_soul = 2, reward_scroll = 3 };

/// Builds the four tables afresh with their defaults.
void mission_stats_reset();
/// On the first clear of `current_mission`: opens the next main mission and puts its Trading Post rows on sale.
void mission_progression_unlock();
/// Pays a challenge (is_challenge, n 0-4) or a collectible (n its number) of `current_mission`.
void challenge_reward(bool is_challenge, int n);

/// An entry of the current mission's goals or progress row; 0 when missing.
double goal(int mission, int column);
double& stat(int mission, int entry);
bool is_side_mission(int mission);

/// A time in hours, minutes, seconds and hundredths as [h:]mm:ss.cc.
std::string time_text(double hours, double minutes, double seconds, double hundredths);

} // namespace missions
