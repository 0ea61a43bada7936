// The Contamination Area's, the Burial Grounds' and the Ghost Town's texts in every language, where the game draws
// them: their map card, the three pages of the start card, the victory's finds and results with every challenge met,
// the bosses' slain banners and the find labels of their collectibles and chests. Each must keep to its box and to the
// picture, stand clear of every other text, and have every glyph in its font.
#include "missions_fixture.hpp"

#include "combat/boss_bar.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_map.hpp"
#include "missions/mission_results.hpp"
#include "text/language_files.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"
#include "text_fit.hpp"
#include "world/loot_records.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace missions;
using fixture::Missions;

namespace {

constexpr int soul_found_row = 44, scroll_found_row = 45;

/// A run of mission m as it ends with everything found and every challenge met, from the first start point.
void win_everything(game_controller& c, int m)
{
    const auto spots = static_cast<std::size_t>(goal(m, silver_spot_count));
    const auto chests = static_cast<std::size_t>(goal(m, chest_goal));
    c.mission_silver = goal(m, silver_goal) - 160;
    c.mission_silver_container.assign(spots, 1);
    c.mission_chests_found = static_cast<double>(chests);
    c.mission_chest_container.assign(chests, 1);
    c.mission_items_container.assign(static_cast<std::size_t>(goal(m, collectible_count)), 1);
    c.restarts = 0;
    g::total_score = goal(m, score_target) + 1000;
    g::monster_kill_count = goal(m, kills_target) + 10;
    g::global_stats[core::start_point] = 0;
    auto* t = rt::first<::timer>();
    t->timer_hours = 0, t->timer_minutes = 10, t->timer_seconds = 0, t->timer_ms = 0;
}

} // namespace

TEST_F(Missions, TheSecondToFourthMissionsTextsReadInEveryLanguage)
{
    struct Screen {
        const char* name;
        std::function<void(int m)> show; // leaves the screen standing; the next step is the one read
        int boss = -1;                   // a banner: the boss it names, where the mission has one so many
    };
    auto boss_banner = [&](int m, int k) {
        run_in(m);
        auto* banner = rt::create<boss_text>(0, 0, rt::find_layer("Players"));
        banner->boss_text = txt::boss_banner_name(m, k);
        banner->timers[boss_text::start] = 1;
        h->steps(120); // both lines are up, in their light phase
    };
    const std::vector<Screen> screens = {
        {"map card",
         [&](int m) {
             g::mission_access = {0, 2, 2, 2, 2, 0, 0, 0};
             h->room("room_mission_map");
             h->steps(100);
             for (int k = 1; k < m; ++k) tap("down"), h->steps(10);
         }},
        {"briefing",
         [&](int m) {
             g::current_mission = m;
             h->room("room_mission_start");
             h->steps(60);
         }},
        {"details", [&](int) { tap("enter"), h->steps(70); }},
        {"first start point", [&](int) { tap("enter"), h->steps(70); }},
        {"second start point", [&](int) { tap("right"), h->steps(30); }},
        {"third start point", [&](int) { tap("right"), h->steps(30); }},
        {"victory finds",
         [&](int m) {
             game_controller* c = run_in(m);
             ASSERT_NE(c, nullptr);
             win_everything(*c, m);
             h->room("room_victory");
             h->steps(62);
         }},
        {"victory results",
         [&](int) {
             tap("enter");
             h->steps(60);
             tap("enter");
             h->steps(90 + 54 + 400); // every row has come in
         }},
        {"first boss banner", [&](int m) { boss_banner(m, 0); }, 0},
        {"second boss banner", [&](int m) { boss_banner(m, 1); }, 1},
        {"third boss banner", [&](int m) { boss_banner(m, 2); }, 2},
        {"fourth boss banner", [&](int m) { boss_banner(m, 3); }, 3},
        {"soul and scroll found",
         [&](int m) {
             run_in(m);
             h->steps(60); // the room has faded in
             // As far left as a find label stands: 80 px into the view, the text running leftwards from it.
             for (auto [row, y] : {std::pair{soul_found_row, 60.0}, {scroll_found_row, 120.0}}) {
                 auto* label = static_cast<bonus_item_up*>(
                     rt::Class::of<bonus_item_up>().create_at_depth(rt::view().x + 80, rt::view().y + y, 60));
                 label->item_text = txt::text(g::message_text, row);
             }
             h->steps(2);
         }},
        {"chest finds",
         [&](int m) {
             run_in(m);
             h->steps(60);
             // Each chest's artifact in its find label, one over another, as far left as they stand.
             for (int k = 0; k < static_cast<int>(goal(m, chest_goal)); ++k) {
                 const int id = artifact_link.mission_chest(m, k);
                 ASSERT_GE(id, 0) << "chest " << k;
                 auto* label = rt::create_at_depth<bonus_item_up>(rt::view().x + 80, rt::view().y + 18 + 24 * k, 60);
                 label->item_text = txt::text(g::item_name, id);
                 if (artifact_link.icon) label->item_sprite = artifact_link.icon(id);
                 if (artifact_link.width) label->item_x_shift = 8 * artifact_link.width(id);
             }
             h->steps(2);
         }},
    };
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        for (int m : {2, 3, 4}) {
            core::fresh_save(); // each language from the same records: the mission not yet won
            stat(m, midpoint_reached) = stat(m, midpoint_reached + 1) = 1;
            for (const Screen& s : screens) {
                if (s.boss >= txt::mission_boss_count[m]) continue;
                s.show(m);
                text_fit::expect_readable([&] { h->steps(1); }, std::string(txt::language_codes[l]) + " mission " +
                                                                    std::to_string(m) + " " + s.name);
#ifdef MK_MISSION_SHOTS
                // Pictures to look at, in the languages of the longest and the widest lines.
                if (l == txt::english || l == txt::german || l == txt::russian || l == txt::japanese) {
                    std::string file = fmt::format("texts_{}_mission{}_{}.png", txt::language_codes[l], m, s.name);
                    std::replace(file.begin(), file.end(), ' ', '_');
                    h->screenshot(std::filesystem::path(MK_MISSION_SHOTS) / file, 2);
                }
#endif
            }
        }
    }
    g::translation = txt::english;
}
