// The mission texts of every language: by language and mission 1-7 (0, the hub, holds nothing) the name, the
// briefing and the debriefing, and the lists of level names and boss names.
#pragma once
#include "text/text_tables.hpp"

namespace g {
inline TextTable mission_name;
inline TextTable mission_intro;
inline TextTable mission_outro;
inline std::vector<std::vector<TextRows>> mission_levels; // [language][mission][k]
inline std::vector<std::vector<TextRows>> mission_bosses; // [language][mission][k]
} // namespace g

namespace txt {

inline constexpr int mission_count = 7;
/// Level and boss names per mission 1-7.
inline constexpr int mission_level_count[mission_count + 1] = {0, 7, 6, 10, 10, 3, 1, 1};
inline constexpr int mission_boss_count[mission_count + 1] = {0, 3, 2, 4, 4, 1, 1, 1};

/// Builds the five tables from the language files. Missions 6 and 7 are one room each, named after the mission.
void mission_text();

/// The boss name a health bar shows: the current language's entry in capitals.
std::string boss_banner_name(int mission, int k);

} // namespace txt
