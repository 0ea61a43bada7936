// A mission's later start point opens only once the hero has touched its marker in play. Each marker stands on the
// way a run from the mission's first room comes in, a few steps past its room's brazier, so that every run meets
// it; the card then offers the point.
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "missions/mission_tables.hpp"
#include "missions/start_cards.hpp"
#include "runtime/data.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/language_files.hpp"
#include "text/neighbours.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"
#include "text_fit.hpp"
#include "world/checkpoints.hpp"
#include "world/world_fixture.hpp"

#include <filesystem>

namespace {

using StartMarkers = fixture::Yard;

TEST_F(StartMarkers, EachLaterStartPointHasAMarkerOnTheWayInThatUnlocksItOnTheCard)
{
    const int mission_before = g::current_mission;
    const struct {
        int mission;
        const char* room;
        int point;
    } markers[] = {
        {1, "room_mansion3", 0},
        {2, "room_toxic3", 0},
        {3, "room_graveyard3", 0},
        {3, "room_graveyard5", 1},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.room);
        g::current_mission = m.mission;
        if (g::mission_stats.size() < 8) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats) r.assign(std::max<std::size_t>(r.size(), 91), 0);
        enter(m.room, 2);
        ASSERT_EQ(rt::count<event_mission_midpoint1>(), 1);
        const auto& marker = *rt::first<event_mission_midpoint1>();
        EXPECT_EQ(marker.point, m.point);
        const auto* cp = rt::first<checkpoint_inactive1>();
        ASSERT_NE(cp, nullptr);
        EXPECT_GT(marker.x, cp->x) << "past the brazier";
        EXPECT_LT(marker.x - cp->x, 64) << "a few steps on";
        EXPECT_LE(marker.box().top, cp->y);
        EXPECT_GT(marker.box().bottom, cp->y) << "on the brazier's floor";

        // The hero walks in from where he arrives and crosses it.
        const double marker_x = marker.x;
        ASSERT_LT(hero().x, marker_x) << "he arrives before it";
        h.hold("right");
        for (int t = 0; t < 240 && missions::stat(m.mission, missions::midpoint_reached + m.point) == 0; ++t)
            h.steps(1);
        h.release("right");
        EXPECT_EQ(missions::stat(m.mission, missions::midpoint_reached + m.point), 1)
            << "walked to " << hero().x << " of " << marker_x;
        EXPECT_FALSE(rt::exists<event_mission_midpoint1>()) << "spent";

        auto* card = rt::create<map>(0, 0);
        EXPECT_EQ(card->maps_unlocked, 2);
        EXPECT_TRUE(card->unlocked(m.point + 1));
        EXPECT_EQ(card->unlocked(1), m.point == 0) << "a marker opens its own point only";
    }
    g::current_mission = mission_before;
}

/// The window a marker opens, over the room it stands in, in every language: its texts read where they land.
TEST_F(StartMarkers, TheWindowAMarkerOpensReadsOverItsRoomInEveryLanguage)
{
    txt::load_text_files(rt::find_data_dir() / "text");
    txt::global_text();
    txt::mission_text();
    txt::artifact_text();
    txt::set_fonts();
    const int mission_before = g::current_mission;
    const std::pair<int, const char*> markers[] = {
        {2, "room_toxic3"}, {3, "room_graveyard5"}, {4, "room_street3"}, {4, "room_street5"}};
    for (const auto& [mission, room] : markers)
        for (int l = 0; l < txt::language_count; ++l) {
            const std::string where = std::string(txt::language_codes[l]) + " " + room;
            g::translation = l;
            g::current_mission = mission;
            if (g::mission_stats.size() < 8) g::mission_stats.resize(8);
            for (core::Row& r : g::mission_stats) r.assign(std::max<std::size_t>(r.size(), 91), 0);
            enter(room, 2);
            h.hold("right");
            for (int t = 0; t < 240 && !rt::exists<text_midpoint>(); ++t) h.steps(1);
            h.release("right");
            ASSERT_TRUE(rt::exists<text_midpoint>()) << where;
            h.steps(70); // grown, its prompt up
            text_fit::Watch drawn;
            h.steps(1);
            for (const std::string& fault : drawn.faults()) ADD_FAILURE() << where << ": " << fault;
            // The window's own lines are among them: the heading and the room's name as they stand, and the
            // note (which a wrap may break between any two Chinese characters).
            for (const std::string& line :
                 {txt::text(g::message_text, txt::msg_new_start), txt::lvl_get_name(rt::world().room())})
                EXPECT_TRUE(!line.empty() && drawn.drew(line)) << where << ": \"" << line << "\" is not drawn";
            const std::string note = txt::text(g::message_text, txt::msg_new_start_note).substr(0, 3);
            EXPECT_TRUE(std::any_of(drawn.lines().begin(), drawn.lines().end(),
                                    [&](const rt::DrawnLine& d) { return d.text.starts_with(note); }))
                << where << ": the note";
#ifdef MK_MISSION_SHOTS
            if (l == txt::english || l == txt::german || l == txt::russian || l == txt::japanese) {
                const auto file = std::filesystem::path(MK_MISSION_SHOTS) /
                                  ("start_point_window_" + std::string(txt::language_codes[l]) + "_" + room + ".png");
                h.screenshot(file);
                EXPECT_TRUE(std::filesystem::exists(file));
            }
#endif
        }
    g::translation = txt::english;
    g::current_mission = mission_before;
}

} // namespace
