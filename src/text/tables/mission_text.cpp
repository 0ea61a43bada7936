/*
 * Builds the mission tables from the language files and looks up boss names for display. The lists
 * of levels and bosses grow by appending, so the tables are emptied first and a second call does
 * not double them. Their lengths come from the count arrays in the header, not from the file.
 */
#include "text/tables/mission_text.hpp"

#include "text/language_files.hpp"
#include "text/upper_case.hpp"

#include <fmt/format.h>

namespace txt {

void mission_text()
{
    const TextFiles& files = text_files();
    const auto n = static_cast<std::size_t>(g::translations);
    // One slot more than there are missions, so that the mission number is the index and slot 0
    // stays blank.
    for (auto* t : {&g::mission_name, &g::mission_intro, &g::mission_outro})
        t->assign(n, g::TextRows(mission_count + 1));
    g::mission_levels.assign(n, std::vector<g::TextRows>(mission_count + 1));
    g::mission_bosses.assign(n, std::vector<g::TextRows>(mission_count + 1));
    for (std::size_t l = 0; l < n && l < files.languages.size(); ++l) {
        const TextFile& f = files.languages[l];
        for (int m = 1; m <= mission_count; ++m) {
            const auto mi = static_cast<std::size_t>(m);
            const std::string key = std::to_string(m);
            g::mission_name[l][mi] = entry(f, "mission_name", key);
            g::mission_intro[l][mi] = entry(f, "mission_intro", key);
            g::mission_outro[l][mi] = entry(f, "mission_outro", key);
            auto& levels = g::mission_levels[l][mi];
            // File keys count from 0: mission 3 reads "3.0" to "3.9". Missions 6 and 7 copy the
            // name instead, so `mission_name` must be filled before this loop.
            for (int k = 0; k < mission_level_count[m]; ++k)
                levels.push_back(m >= 6 ? g::mission_name[l][mi]
                                        : entry(f, "mission_levels", fmt::format("{}.{}", m, k)));
            auto& bosses = g::mission_bosses[l][mi];
            for (int k = 0; k < mission_boss_count[m]; ++k)
                bosses.push_back(entry(f, "mission_bosses", fmt::format("{}.{}", m, k)));
        }
    }
}

std::string boss_banner_name(int mission, int k)
{
    // The language is -1 until one is chosen; the sign is tested before the cast, which would turn
    // -1 into a huge index.
    if (g::translation < 0 || static_cast<std::size_t>(g::translation) >= g::mission_bosses.size()) return {};
    const auto& list = g::mission_bosses[static_cast<std::size_t>(g::translation)];
    if (mission < 1 || mission > mission_count || k < 0 || k >= mission_boss_count[mission]) return {};
    return upper_case(list[static_cast<std::size_t>(mission)][static_cast<std::size_t>(k)], g::translation);
}

} // namespace txt
