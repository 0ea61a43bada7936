// The mission map and the mission-start screen through the keyboard: reveals, the highlight, the card's start
// points, and a run begun from each of them.
#include "missions_fixture.hpp"

#include "missions/mission_map.hpp"
#include "missions/mission_results.hpp"
#include "missions/mission_start.hpp"
#include "missions/screen_text.hpp"
#include "runtime/gfx/sprites.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/text_tables.hpp"
#include "text/upper_case.hpp"
#include "text_fit.hpp"
#include "ui/menu_button.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include <vector>

using namespace missions;
using fixture::Missions;

namespace {
// Walks the markers of the current room and gives null when none stands for mission m. The tests
// look the marker up again at each use, since entering a room builds new ones.
mission_map_marker* marker(int m)
{
    mission_map_marker* found = nullptr;
    rt::each<mission_map_marker>([&](mission_map_marker& k) {
        if (k.my_mission == m) found = &k;
    });
    return found;
}
mission_map_selector* selector() { return rt::first<mission_map_selector>(); }
} // namespace

TEST_F(Missions, TheMapRevealsANewMissionThenTakesInputAndSavesTheReveal)
{
    h->room("room_mission_map");
    ASSERT_NE(marker(1), nullptr);
    // 59 steps and then one more pin the reveal to step 60 exactly; the 89 and 1 below do the same
    // for the input, which opens at step 150.
    h->steps(59);
    EXPECT_FALSE(marker(1)->visible);
    h->steps(1);
    EXPECT_TRUE(marker(1)->visible) << "the first reveal comes 60 steps after the room starts";
    EXPECT_EQ(g::mission_access[1], 2);
    h->steps(89);
    EXPECT_FALSE(selector()->active);
    h->steps(1);
    EXPECT_TRUE(selector()->active) << "input is accepted 90 steps after the last reveal";
    EXPECT_EQ(selector()->highlighted_mission, 1);
    tap("down");
    EXPECT_EQ(selector()->highlighted_mission, 1) << "one listed mission: up and down do nothing";
    tap("enter");
    EXPECT_LE(steps_until_room("room_mission_start", 40), 32);
    EXPECT_EQ(g::current_mission, 1);

    // The records in memory are reset before loading, so the 2 read back has to come from the
    // stored save and not from the map visit above.
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::mission_access[1], 2) << "leaving the map saved the reveal";
}

TEST_F(Missions, TwoNewMissionsAreRevealedInOrderAndTheHighlightWrapsOverLockedOnes)
{
    // Access 0 is locked, 1 is new and 2 is already revealed. Missions 2 and 5 are new here, so
    // they appear at steps 60 and 150, and input opens at 240; mission 3 is listed without a
    // reveal of its own.
    g::mission_access[1] = 2, g::mission_access[2] = 1, g::mission_access[3] = 2, g::mission_access[5] = 1;
    h->room("room_mission_map");
    h->steps(60);
    EXPECT_TRUE(marker(2)->visible);
    EXPECT_FALSE(marker(5)->visible);
    h->steps(90);
    EXPECT_TRUE(marker(5)->visible) << "the next reveal 90 steps later";
    EXPECT_FALSE(marker(4)->visible) << "a locked mission has no marker on show";
    h->steps(90);
    ASSERT_TRUE(selector()->active);
    tap("up");
    EXPECT_EQ(selector()->highlighted_mission, 0) << "no highlight while the highlight moves";
    h->steps(8);
    EXPECT_EQ(selector()->highlighted_mission, 5) << "up from mission 1 reaches the highest listed mission";
    tap("down");
    h->steps(8);
    EXPECT_EQ(selector()->highlighted_mission, 1) << "down from 5, with 6 and 7 locked, wraps to 1";
    tap("escape");
    EXPECT_LE(steps_until_room("room_hub", 40), 32);
}

TEST_F(Missions, ARunStartsFromTheFirstRoomOrFromAnUnlockedStartPoint)
{
    for (int point : {0, 1}) {
        // Records are reset for each start point, so the choice made in one round cannot reach the
        // next.
        core::fresh_save();
        g::mission_access[1] = 2;
        // The midpoint is unlocked in both rounds. The round for point 0 therefore also shows that
        // an unlocked point is not taken unless the player moves to it.
        stat(1, midpoint_reached) = 1;
        g::current_mission = 1;
        h->room("room_mission_start");
        h->steps(10);
        tap("enter"); // to the details
        h->steps(60);
        tap("enter"); // to the card
        h->steps(60);
        auto* card = rt::first<::map>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->active);
        // The pages lie one under another, 216 rows each, so 432 means the view has come to rest
        // on the third, the card.
        EXPECT_EQ(rt::view().y, 432);
        if (point == 1) {
            tap("right");
            EXPECT_EQ(card->shown_point, 1);
            EXPECT_EQ(g::global_stats[core::start_point], 1);
        }
        tap("enter");
        EXPECT_EQ(steps_until_room(point ? "room_missions_level_b" : "room_missions_level_a", 200), 120);
        EXPECT_EQ(g::level_type, core::mission_level);
        EXPECT_EQ(g::hub_entry, 0);
        EXPECT_EQ(static_cast<bool>(g::mid_start), point == 1);
        h->steps(2);
        EXPECT_EQ(rt::count<missions_test_starter>(), point) << "a start point's starter stays only when chosen";
        EXPECT_TRUE(rt::exists<game_controller>()) << point;
    }
}

TEST_F(Missions, TheCardSkipsLockedPointsAndBackingOutForgetsTheChoice)
{
    g::current_mission = 3;
    // midpoint_reached is the record of point 1 and the slot after it that of point 2. With point
    // 1 still locked, right goes 0, 2, 0 and left goes from 0 back to 2.
    stat(3, midpoint_reached + 1) = 1; // only point 2
    h->room("room_mission_start");
    h->steps(10);
    tap("enter");
    h->steps(60);
    tap("enter");
    h->steps(60);
    auto* card = rt::first<::map>();
    ASSERT_TRUE(card && card->active);
    tap("right");
    EXPECT_EQ(card->shown_point, 2);
    tap("right");
    EXPECT_EQ(card->shown_point, 0);
    tap("left");
    EXPECT_EQ(card->shown_point, 2);
    // Three escapes undo the two confirms and then leave: card to details, details to briefing,
    // briefing to map. The 60 steps between them let the view finish moving before the next key.
    tap("escape");
    EXPECT_FALSE(card->active);
    h->steps(60);
    tap("escape");
    h->steps(60);
    tap("escape");
    EXPECT_LE(steps_until_room("room_mission_map", 30), 16);
    // The card was left while it showed point 2, so a start point that survived the way out would
    // be seen here as 2.
    h->room("room_mission_start");
    EXPECT_EQ(g::global_stats[core::start_point], 0) << "the card shows point 0 again, and starts from it";
}

TEST_F(Missions, AMissionWhoseRoomsAreNotBuiltReturnsToTheHub)
{
    g::current_mission = 6;
    h->room("room_mission_start");
    h->steps(10);
    tap("enter"); // a side mission has only its briefing
    EXPECT_EQ(steps_until_room("room_hub", 200), 120);
    EXPECT_EQ(g::current_mission, 0);
    EXPECT_EQ(g::hub_entry, 4);
    EXPECT_EQ(g::level_type, 0);
}

TEST_F(Missions, ChallengeRowsShowRecordsAgainstTargetsAndTheTimeInWholeMinutes)
{
    g::current_mission = 1;
    struct Case {
        double minutes, seconds, hundredths;
        bool reached;
    };
    // Only whole minutes count against the target of 36: 35:59.50 reaches it, while 36:00.00
    // exactly does not. The last case leaves 36:30.00 in the records, and the time row at the end
    // of the test shows it.
    for (const Case c : {Case{35, 59, 50, true}, Case{36, 0, 0, false}, Case{36, 30, 0, false}}) {
        stat(1, best_minutes) = c.minutes, stat(1, best_seconds) = c.seconds, stat(1, best_hundredths) = c.hundredths;
        EXPECT_EQ(best_time_reached(1), c.reached) << c.minutes << ":" << c.seconds;
    }
    stat(1, fewest_restarts) = 0;
    h->room("room_mission_start");
    auto* restarts = rt::first<mission_challenge_restarts>();
    ASSERT_NE(restarts, nullptr);
    // The pair reads record / target. A record equal to the target counts as reached for restarts,
    // unlike the time, where the minutes must be below it.
    EXPECT_EQ(restarts->value, "0 / 0");
    EXPECT_TRUE(restarts->reached);
    auto* score = rt::first<mission_challenge_score>();
    EXPECT_EQ(score->value, "10270");
    EXPECT_FALSE(score->reached);
    EXPECT_EQ(rt::first<mission_challenge_time>()->value, "36:30.00 / 36:00.00");
}

TEST_F(Missions, AClearedMissionShowsCompleteOnlyWithAllItsTreasureBanked)
{
    struct Case {
        double silver, chests, collectibles;
        int look;
    };
    // A look of 2 needs silver, chests and both collectibles; one collectible short gives 1, the
    // same as a clear with nothing banked. Mission 6 is open but not cleared, so it stays at 0.
    for (const Case c : {Case{700, 9, 2, 2}, Case{700, 9, 1, 1}, Case{0, 0, 0, 1}}) {
        core::fresh_save();
        g::mission_access[1] = 2, g::mission_access[6] = 2;
        stat(1, cleared) = 1;
        stat(1, silver_banked) = c.silver, stat(1, chests_banked) = c.chests;
        for (int i = 0; i < c.collectibles; ++i) stat(1, collectible_got + i) = 1;
        h->room("room_mission_map");
        h->steps(1);
        EXPECT_EQ(marker(1)->complete, c.look) << c.silver << " " << c.chests << " " << c.collectibles;
        EXPECT_EQ(marker(6)->complete, 0);
    }
    // This goes on in the map of the last case, where missions 1 and 6 are the open ones, so down
    // moves the highlight from 1 to 6.
    h->steps(60);
    auto* line = rt::first<mission_map_collectibles>();
    ASSERT_TRUE(line->shown);
    tap("down");
    h->steps(1);
    EXPECT_FALSE(line->shown) << "hidden while the highlight moves";
    h->steps(8);
    EXPECT_EQ(line->chest_text, "0/0") << "a side mission has no chests";
    // None out of none does not count as complete, although nothing is left to find.
    EXPECT_FALSE(line->chests_complete);
}

TEST_F(Missions, EachMissionsBriefingShowsAPictureOfItsOwnLand)
{
    std::vector<rt::Sprite> seen;
    for (int m = first_mission; m <= last_mission; ++m) {
        const rt::Sprite picture = mission_picture(m);
        ASSERT_NE(rt::sprite_data(picture), nullptr) << "mission " << m;
        // Each picture is compared with those of the missions before it, which covers every pair
        // once.
        for (std::size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(picture, seen[other]) << "missions " << other + 1 << " and " << m << " share a picture";
        seen.push_back(picture);
    }
}

/// The map, the three pages of the mission-start screen and the debriefing in every language: every text can be
/// read where it stands.
TEST_F(Missions, TheMissionScreensReadInEveryLanguage)
{
    // The index is the mission number. Missions 1, 2 and 7 are revealed, 3 is new and 4 to 6 are
    // locked, so the map is read with open and locked missions together.
    g::mission_access = {0, 2, 2, 1, 0, 0, 0, 2};
    stat(1, cleared) = 1, stat(1, silver_banked) = 420, stat(1, chests_banked) = 5, stat(1, collectible_got) = 1;
    stat(1, best_score) = 11000, stat(1, most_kills) = 300, stat(1, fewest_restarts) = 2;
    // The check takes a step of its own to have the screen drawn, so the screen must already be
    // standing when look is called.
    auto look = [&](const std::string& where) { text_fit::expect_readable([&] { h->steps(1); }, where); };
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        const std::string code = txt::language_codes[l];
        h->room("room_mission_map");
        // With mission 3 new, the reveal comes at step 60 and input at 150, so by 160 the map has
        // settled. In later languages mission 3 is already revealed and the wait is simply longer
        // than needed.
        h->steps(160);
        look(code + " map");
        {
            text_fit::Watch drawn;
            h->steps(1);
            const std::string& title = txt::text(g::message_text, 42);
            int top = 1000;
            for (const rt::DrawnLine& line : drawn.lines())
                if (line.text == title)
                    for (auto [px, py] : line.pixels) top = std::min(top, py);
            EXPECT_GE(top, 7) << code << ": the map's title clears the paper's burnt edge";
            // The highlighted name's first letters stand on the plate's light face, not on its shaded end.
            const std::string name = missions::mission_name(1);
            // The name's own pixels are gathered so that the count below can leave them out and
            // judge only the plate showing between the letters.
            std::set<std::pair<int, int>> ink;
            int left = 1000, name_top = 1000;
            for (const rt::DrawnLine& line : drawn.lines())
                if (line.text == name)
                    for (auto [px, py] : line.pixels) {
                        ink.insert({px, py});
                        left = std::min(left, px), name_top = std::min(name_top, py);
                    }
            ASSERT_FALSE(ink.empty()) << code << ": the first mission's name";
            // The window is 10 by 6 pixels from the name's top left corner. If letters cover 25 of
            // its 60 pixels, the other 35 are ground and all 35 must be the light ink; one shaded
            // pixel makes the two counts differ.
            int ground = 0, light = 0;
            for (int x = left; x < left + 10; ++x)
                for (int y = name_top; y < name_top + 6; ++y)
                    if (!ink.contains({x, y})) {
                        ++ground;
                        light += rt::last_picture().at(x, y) == rt::nearest_ink(rt::c_white);
                    }
            EXPECT_EQ(light, ground) << code << ": around the first letters of the highlighted name";
        }
        for (int m : {1, 7}) {
            g::current_mission = m;
            h->room("room_mission_start");
            h->steps(60);
            look(code + " briefing of mission " + std::to_string(m));
            tap("enter");
            h->steps(70);
            look(code + " details of mission " + std::to_string(m));
            tap("enter");
            h->steps(70);
            if (m == 1) look(code + " start points of mission 1"); // mission 7 has no start points yet
        }
        // The victory room reports on a run, so one is set up first; the mission-start screens
        // before it leave none to report.
        run_in(1);
        h->room("room_victory");
        h->steps(62);
        look(code + " debriefing");
    }
}

/// The titles on the stone bands of the briefing, its details, the debriefing and the results, in every language:
/// the letters with their strikes stand in the middle of the band, whatever the face's line holds beside them.
TEST_F(Missions, EveryBandTitleStandsInTheMiddleOfItsBand)
{
    // The picture holds palette inks and not colours, so the grey is turned into its nearest ink
    // before pixels are compared with it.
    const rt::Ink band = rt::nearest_ink(missions::dark_grey);
    // The lambda takes the step that draws the text, so callers bring the page to rest first. A
    // failed ASSERT inside it leaves only the lambda, and the test goes on with the next title.
    auto expect_centred = [&](const std::string& text, const std::string& where) {
        text_fit::Watch drawn;
        h->steps(1);
        // The start values are crossed on purpose: if the text is never drawn, top stays above
        // bottom and the ASSERT_LT below reports it. bottom is one past the last row of ink.
        int top = 1000, bottom = -1000, left = 1000;
        for (const rt::DrawnLine& line : drawn.lines())
            if (line.text == text)
                for (auto [px, py] : line.pixels)
                    top = std::min(top, py), bottom = std::max(bottom, py + 1), left = std::min(left, px);
        ASSERT_LT(top, bottom) << where << ": " << text << " was not drawn";
        // The band's rows, read off the picture just left of the letters.
        const rt::Image& picture = rt::last_picture();
        const int x = left - 2;
        // The search starts at the letters' middle row and walks out both ways until the ink
        // changes; band_bottom, like bottom, ends one past the last row. Letters on rows 12 to 19
        // give top 12, bottom 20 and a start at 16. A band on rows 10 to 21 then gives 10 and 22,
        // which leaves 2 px on either side.
        int band_top = (top + bottom) / 2, band_bottom = band_top;
        // If this pixel were not band, both walks would stop at once and the band would measure as
        // empty.
        ASSERT_EQ(picture.at(x, band_top), band) << where << ": the band stands behind " << text;
        while (band_top > 0 && picture.at(x, band_top - 1) == band) --band_top;
        while (band_bottom < 216 && picture.at(x, band_bottom) == band) ++band_bottom;
        EXPECT_GE(band_top, 7) << where << ": the band clears the paper's burnt edge";
        EXPECT_GE(top, band_top) << where << ": " << text << " reaches above its band";
        EXPECT_LE(bottom, band_bottom) << where << ": " << text << " reaches below its band";
        // One pixel of difference is allowed because an odd remainder cannot be halved: 9 rows of
        // letters in a band of 12 leave 1 and 2.
        EXPECT_LE(std::abs((top - band_top) - (band_bottom - bottom)), 1)
            << where << ": " << text << " stands " << top - band_top << " px under the band's top and "
            << band_bottom - bottom << " px over its bottom";
    };
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        const std::string code = txt::language_codes[l];
        for (int m : {1, 2}) {
            g::current_mission = m;
            h->room("room_mission_start");
            h->steps(60);
            expect_centred(missions::mission_name(m), code + " briefing of mission " + std::to_string(m));
            tap("enter");
            h->steps(70);
            expect_centred(txt::text(g::message_text, 30), code + " details of mission " + std::to_string(m));
        }
        run_in(1);
        h->room("room_victory");
        h->steps(62);
        expect_centred(missions::mission_name(1), code + " debriefing");
        tap("enter");
        h->steps(60);
        tap("enter");
        // This waits only until the results page and its title stand still. The rows take longer
        // to come in, and the tests that read them wait 400 steps more.
        h->steps(90 + 54);
        ASSERT_EQ(rt::view().y, 216) << code << ": the results page is in view";
        expect_centred(txt::text(g::message_text, 28), code + " results");
    }
    // g::translation is a global, and the loop leaves it on the last language.
    g::translation = txt::english;
}

// Chinese wraps anywhere, so the breaks fall where the letters run out; a line that begins with a comma or a full
// stop reads as broken type. Each briefing and debriefing is laid out to keep its marks at the ends of lines.
TEST_F(Missions, NoWrappedChineseLineOfAMissionPageBeginsWithAClosingMark)
{
    // As UTF-32 each mark is a single element, so one character of a line can be looked up with
    // find.
    const std::u32string closing = U"，。、；：！？）」』》…";
    for (int l : {txt::chinese_simplified, txt::chinese_traditional}) {
        // The language is set before the face and the texts are fetched, as mission_intro and
        // mission_outro are given only the mission's number.
        g::translation = l;
        const rt::Font face = txt::font(g::font4);
        txt::draw_set_font(face);
        rt::TextLayout wrapped;
        // The splitter below is given the same 300. With two different widths the breaks tested
        // would not be those of one layout.
        wrapped.width = 300; // both pages wrap their text at 300 px
        for (int m = 1; m <= 7; ++m)
            for (const std::string& text : {missions::mission_intro(m), missions::mission_outro(m)})
                for (const std::u32string& line : rt::text_lines(face, txt::chinese_text_split(text, 300), wrapped)) {
                    // Leading spaces are passed over, so a mark behind them still counts as the
                    // line's first. A blank line has no first character and passes.
                    const std::size_t first = line.find_first_not_of(U' ');
                    EXPECT_TRUE(first == std::u32string::npos || closing.find(line[first]) == std::u32string::npos)
                        << txt::language_codes[l] << " mission " << m << ": " << txt::encode_utf8(line);
                }
    }
    g::translation = txt::english;
}

namespace {
/// Every pixel of a text lies between the edges of a plate drawn at the room's height y.
void expect_on_plate(const text_fit::Watch& drawn, const std::string& text, rt::Sprite plate, double y)
{
    // y is a height in the room while drawn pixels are rows of the picture, so the view's top is
    // taken off: a plate at 400 under a view at 216 lies at 184. The edges themselves do not
    // belong to the plate, and ink on them fails.
    const auto [top, bottom] = plate_edges(plate, y - rt::view().y);
    for (const rt::DrawnLine& d : drawn.lines())
        if (d.text == text)
            for (auto [px, py] : d.pixels)
                if (py <= top || py >= bottom) {
                    ADD_FAILURE() << txt::language_codes[g::translation] << ": " << text
                                  << (py <= top ? " rises over" : " falls off") << " its plate";
                    // One report for a text is enough; without the return, each stray pixel would
                    // add a failure.
                    return;
                }
}
} // namespace

// The challenge labels sit on their rules, not through them, in every face: on the details page and on the
// results page, where the first clear's line stands on its rule too.
TEST_F(Missions, EveryChallengeLabelStandsClearOfItsRule)
{
    auto expect_over = [](const text_fit::Watch& drawn, const std::string& label, double row_y, const char* page) {
        // The rule lies 10 px under the row's own y. A row at 300 with the view at 216 has its
        // rule at 94, so the label's lowest pixel may be on 93 at most.
        const int rule = static_cast<int>(row_y) + 10 - static_cast<int>(rt::view().y);
        int bottom = -1000;
        for (const rt::DrawnLine& line : drawn.lines())
            if (line.text == label)
                for (auto [px, py] : line.pixels) bottom = std::max(bottom, py);
        const std::string where = std::string(txt::language_codes[g::translation]) + " " + page + ": " + label;
        ASSERT_GT(bottom, -1000) << where << " was not drawn";
        EXPECT_LT(bottom, rule) << where << " reaches the rule at " << rule;
    };
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        g::current_mission = 1;
        h->room("room_mission_start");
        h->steps(60);
        tap("enter");
        h->steps(70);
        {
            // The Watch has to exist before the step, since it gathers what is drawn while it
            // lives.
            text_fit::Watch drawn;
            h->steps(1);
            rt::each<mission_challenge>([&](mission_challenge& row) {
                expect_over(drawn, txt::text(g::message_text, row.label), row.y, "details");
            });
        }
        run_in(1);
        h->room("room_victory");
        h->steps(62);
        tap("enter");
        h->steps(60);
        tap("enter");
        h->steps(90 + 54 + 400); // every row has come in
        text_fit::Watch drawn;
        h->steps(1);
        int rows = 0;
        // A row with a description takes its label from the text table, while the first clear's
        // row carries its own text. Other rows have no label to measure and are only counted.
        rt::each<mission_result>([&](mission_result& row) {
            ++rows;
            if (row.challenge_description > 0)
                expect_over(drawn, txt::text(g::message_text, row.challenge_description), row.y, "results");
            else if (row.challenge_number == missions::first_clear_challenge)
                expect_over(drawn, row.challenge_text, row.y, "results");
        });
        EXPECT_GT(rows, 0) << "the results page shows its rows";
        // The Continue button under them: its label lies on its plate.
        const auto* details = rt::first<mission_outro_details>();
        ASSERT_NE(details, nullptr);
        // The details hold their button through a more general type. The cast gives null for
        // anything that is not a button_base, which the next check turns into a failure.
        const auto* button = dynamic_cast<const button_base*>(details->button_name.get());
        ASSERT_NE(button, nullptr) << "the Continue button";
        expect_on_plate(drawn, button->button_text, button->button_bg, button->y);
    }
    g::translation = txt::english;
}

// The map's chosen mission stands on its plate in every face, its shadow too.
TEST_F(Missions, TheChosenMissionsNameStaysOnItsPlate)
{
    // The three missions are already revealed, so no reveal holds the input back and 100 steps are
    // enough before the first key.
    g::mission_access = {0, 2, 2, 2, 0, 0, 0, 0};
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        h->room("room_mission_map");
        h->steps(100);
        for (int m = 1; m <= 3; ++m) {
            // The highlight takes 8 steps to move and reads 0 meanwhile, so 10 are given before
            // its mission is compared with m.
            if (m > 1) tap("down"), h->steps(10);
            text_fit::Watch drawn;
            h->steps(1);
            const mission_map_selector* s = selector();
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->highlighted_mission, m);
            rt::each<mission_map_text>([&](mission_map_text& line) {
                // Only the highlighted mission is judged against the plate; the return passes over
                // the other names and goes on to the next.
                if (line.my_mission != s->highlighted_mission) return;
                expect_on_plate(drawn, line.name, spr_menu_button_bg3, line.y - 2);
            });
        }
    }
    g::translation = txt::english;
}

// The start button's label stands on its plate in every face, its shadow too.
TEST_F(Missions, TheStartButtonsLabelStaysOnItsPlate)
{
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        g::current_mission = 1;
        h->room("room_mission_start");
        h->steps(60);
        // Two confirms lead from the briefing over the details to the card, with time for the view
        // to settle after each.
        for (int k = 0; k < 2; ++k) tap("enter"), h->steps(70);
        text_fit::Watch drawn;
        h->steps(1);
        int buttons = 0;
        rt::each<button_mission_start>([&](button_mission_start& b) {
            ++buttons;
            ASSERT_TRUE(b.selected()) << "the card's button is drawn on its plate";
            expect_on_plate(drawn, b.button_text, b.button_bg, b.y);
        });
        // The checks above run only inside the callback, so without this count a card with no
        // button at all would pass.
        EXPECT_EQ(buttons, 1);
    }
    g::translation = txt::english;
}
