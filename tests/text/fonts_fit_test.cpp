// Every text has its glyphs in the fonts that draw it and fits where it is drawn, measured with the baked fonts.
#include "fixture.hpp"

#include "runtime/gfx/text.hpp"
#include "text/draw_text.hpp"
#include "text/question_windows.hpp"
#include "text/upper_case.hpp"

#include <fmt/format.h>

using namespace texts_test;

namespace {

// Measures the text tables against the baked fonts: one test looks for characters that a font has
// no glyph for, the other for texts wider, or wrapped into more lines, than their place allows.
// Both go through the fifteen languages by setting g::translation before they ask for a font or a
// text, so the order inside the loops matters. The helpers return plain strings and numbers, and
// the tests add the language code and row to each failure.
struct Fonts : ::testing::Test {
    static void SetUpTestSuite()
    {
        // build_texts ends with txt::set_fonts(), so the fonts are loaded before it runs.
        rt::load_fonts(rt::find_data_dir());
        build_texts();
    }
    // g::translation is a global that outlives the test; without this the next test in the process
    // would start in the last language looped over.
    void TearDown() override { g::translation = -1; }
};

/// The characters of a text that a font lacks.
std::string missing(rt::Font f, const std::string& text)
{
    // A role without font data returns a text that is not empty, so a comparison with "" fails
    // even for an empty row.
    const rt::FontData* d = rt::font_data(f);
    if (!d) return "(no font)";
    std::string out;
    // The text is decoded first, so a character of several bytes is looked up once, as one glyph.
    // Line breaks and tabs are exempt. A character missing twice is listed twice.
    for (char32_t c : rt::decode_utf8(text))
        if (c != U'\r' && c != U'\n' && c != U'\t' && !d->glyphs.contains(c))
            out += txt::encode_utf8(std::u32string(1, c));
    return out;
}

// Counts lines as the game wraps them, break spaces for Chinese included, by dividing the height
// by the 12-px pitch it passes in: 36 px is 3 lines. It leaves the role's font set as the drawing
// font.
int lines_at(const g::FontRole& role, const std::string& text, int width)
{
    txt::draw_set_font(txt::font(role));
    return txt::text_split_height(text, 12, width) / 12;
}

// One-line width, with no wrapping; g::translation must already hold the language being measured.
int width_in(const g::FontRole& role, const std::string& text) { return rt::text_width(txt::font(role), text); }

} // namespace

TEST_F(Fonts, EveryTextHasItsGlyphsInTheFontsThatDrawIt)
{
    // The name serves only the failure message; each row of the table is checked in each of the
    // listed fonts.
    struct Use {
        const char* table;
        const g::TextTable* texts;
        std::vector<const g::FontRole*> roles;
    };
    // A font that starts drawing one of these tables must be added here, or its missing glyphs go
    // unnoticed.
    const std::vector<Use> uses = {
        {"tutorial_text", &g::tutorial_text, {&g::font4}},
        {"message_text", &g::message_text, {&g::font3, &g::font4, &g::font_boss_slain}},
        {"shop_text", &g::shop_text, {&g::font4}},
        {"menu_text", &g::menu_text, {&g::font1, &g::font2, &g::font3, &g::font5}},
        {"item_name", &g::item_name, {&g::font5}},
        {"item_property", &g::item_property, {&g::font4}},
        {"mission_name", &g::mission_name, {&g::font1, &g::font4}},
        {"mission_intro", &g::mission_intro, {&g::font4}},
        {"mission_outro", &g::mission_outro, {&g::font4}},
    };
    // Counts only the rows of `uses`, one for each font, not the hero, level and credits checks
    // below.
    int checked = 0;
    for (int l = 0; l < 15; ++l) {
        g::translation = l;
        const auto li = static_cast<std::size_t>(l);
        for (const Use& u : uses)
            for (std::size_t r = 0; r < (*u.texts)[li].size(); ++r)
                for (const g::FontRole* role : u.roles) {
                    const std::string& t = (*u.texts)[li][r];
                    EXPECT_EQ(missing(txt::font(*role), t), "") << txt::language_codes[l] << " " << u.table << " " << r;
                    ++checked;
                }
        for (const auto& row : g::char_text[li])
            for (const auto& e : row)
                for (const g::FontRole* role : {&g::font3, &g::font5, &g::font6, &g::font7, &g::font_boss_slain})
                    EXPECT_EQ(missing(txt::font(*role), e), "") << txt::language_codes[l] << " char_text " << e;
        // Missions count from 1. Boss names are checked through boss_banner_name because the
        // banner draws capitals, which can need glyphs that the name as written does not use.
        for (int m = 1; m <= 7; ++m) {
            for (const auto& level : g::mission_levels[li][static_cast<std::size_t>(m)])
                for (const g::FontRole* role : {&g::font1, &g::font3, &g::font4, &g::font_boss_slain})
                    EXPECT_EQ(missing(txt::font(*role), level), "") << txt::language_codes[l] << " level " << level;
            for (int k = 0; k < txt::mission_boss_count[m]; ++k)
                EXPECT_EQ(missing(txt::font(g::font_boss_name), txt::boss_banner_name(m, k)), "")
                    << txt::language_codes[l] << " boss " << m << "." << k;
        }
    }
    // The credits have no language index, so one pass in English covers them.
    g::translation = txt::english;
    for (const auto& line : g::credits_text_new)
        for (const g::FontRole* role : {&g::font3, &g::font4}) EXPECT_EQ(missing(txt::font(*role), line), "") << line;
    // Guards against empty tables, with which the loops would pass without checking anything. The
    // six tables whose sizes tables_test.cpp lists give 626 checks a language, 9390 in all, well
    // over the 4500 asked for.
    EXPECT_GT(checked, 15 * 300);
}

TEST_F(Fonts, TheWindowTextsFitTheirWindows)
{
    // Wrapped texts: the lines that fit between where the text starts and the next thing drawn under it (row 16
    // stands alone, without the counts under row 17).
    struct Wrapped {
        // `row` is a row of message_text drawn in font4, `width` the wrapping width in px and
        // `lines` the most it may take: {7, 360, 2} lets row 7 fill two lines at 360 px.
        int row, width, lines;
    };
    const Wrapped wrapped[] = {{7, 360, 2},  {11, 300, 3}, {16, 300, 3}, {17, 300, 1}, {41, 200, 7},
                               {46, 232, 6}, {47, 200, 5}, {48, 200, 5}, {18, 300, 8}, {6, 280, 8}};
    // One-line texts: the room from where they start to the edge of the view, or of their plate.
    struct Line {
        const g::TextTable* table;
        int row;
        const g::FontRole* role;
        int width;
    };
    const Line lines[] = {{&g::message_text, 2, &g::font4, 380},  {&g::message_text, 3, &g::font4, 280},
                          {&g::message_text, 4, &g::font4, 280},  {&g::message_text, 5, &g::font4, 280},
                          {&g::message_text, 43, &g::font4, 280}, {&g::message_text, 19, &g::font4, 280},
                          {&g::message_text, 20, &g::font4, 280}, {&g::message_text, 10, &g::font3, 370},
                          {&g::message_text, 14, &g::font3, 370}, {&g::message_text, 8, &g::font3, 170},
                          {&g::message_text, 9, &g::font3, 170},  {&g::menu_text, 10, &g::font3, 96},
                          {&g::menu_text, 12, &g::font3, 72},     {&g::menu_text, 13, &g::font3, 72},
                          {&g::menu_text, 54, &g::font5, 140},    {&g::menu_text, 55, &g::font5, 140},
                          {&g::menu_text, 56, &g::font5, 140},    {&g::menu_text, 62, &g::font5, 140},
                          {&g::menu_text, 68, &g::font5, 140},    {&g::menu_text, 70, &g::font5, 140},
                          {&g::menu_text, 71, &g::font5, 140}};
    for (int l = 0; l < 15; ++l) {
        g::translation = l;
        const char* code = txt::language_codes[l];
        for (const Wrapped& w : wrapped)
            EXPECT_LE(lines_at(g::font4, txt::text(g::message_text, w.row), w.width), w.lines)
                << code << " message_text " << w.row;
        for (const Line& s : lines)
            EXPECT_LE(width_in(*s.role, txt::text(*s.table, s.row)), s.width) << code << " row " << s.row;
        // The continue-run question with the longest names it can hold, in two lines above the note.
        const auto li = static_cast<std::size_t>(l);
        // Longest means widest in font4, not most characters. The three are picked independently,
        // so the question may pair a mission with another mission's level: an upper bound on what
        // a run can show.
        std::string mission, level, hero;
        for (int m = 1; m <= 7; ++m) {
            const auto& name = g::mission_name[li][static_cast<std::size_t>(m)];
            if (width_in(g::font4, name) > width_in(g::font4, mission)) mission = name;
            for (const auto& lv : g::mission_levels[li][static_cast<std::size_t>(m)])
                if (width_in(g::font4, lv) > width_in(g::font4, level)) level = lv;
        }
        for (std::size_t r = 1; r <= 6; ++r)
            if (width_in(g::font4, g::char_text[li][r][1]) > width_in(g::font4, hero)) hero = g::char_text[li][r][1];
        EXPECT_LE(lines_at(g::font4, txt::continue_run_question(mission, level, hero), 300), 2) << code;
        // The hero-unlock heading runs from 80 px left of the centre to the view's edge; the class lines from
        // 16 px right of it.
        for (std::size_t r = 1; r <= 6; ++r) {
            // The space is added as in the real heading. English row 40 already ends in one, so
            // both spaces count towards the 270 px.
            EXPECT_LE(width_in(g::font3, txt::text(g::message_text, 40) + " " + g::char_text[li][r][1]), 270) << code;
            for (std::size_t e = 3; e <= 4; ++e) EXPECT_LE(width_in(g::font5, g::char_text[li][r][e]), 170) << code;
        }
        for (int m = 1; m <= 7; ++m)
            for (const auto& lv : g::mission_levels[li][static_cast<std::size_t>(m)])
                EXPECT_LE(width_in(g::font_boss_slain, lv), 380) << code << " level " << lv;
    }
}
