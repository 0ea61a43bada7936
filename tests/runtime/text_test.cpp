// Text: the fixture font, line breaks and wrapping, measuring and placing.
#include "runtime/data.hpp"
#include "runtime/gfx/text.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace rt;
namespace fs = std::filesystem;

// A font folder of the test's own, gone with the test program: a font's picture is read when it first draws.
struct FontFolder {
    fs::path data = fs::temp_directory_path() / ("mk_fonts_" + std::to_string(::getpid()));
    FontFolder() { fs::create_directories(data / "fonts"); }
    ~FontFolder() { fs::remove_all(data); }
};
const fs::path& fixture_folder()
{
    static const FontFolder folder;
    return folder.data;
}

// The fixture: letters are 3 x 5 with advance 4, each with its own notch so that glyphs can be told apart; the space
// advances 2; "?" stands in for what the font lacks; line height 7.
Font fixture_font(bool fresh = false)
{
    static Font font;
    if (!font || fresh) {
        const fs::path& data = fixture_folder();
        const std::u32string letters = U"abcdefghijklmnopqrstuvwxyz?\u00E9";
        Image image(4 * static_cast<int>(letters.size()), 5, clear);
        std::string glyphs = "\"32\": [0, 0, 0, 0, 0, 0, 2]";
        for (std::size_t i = 0; i < letters.size(); ++i) {
            int x0 = 4 * static_cast<int>(i);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 3; ++x) image.row(y)[x0 + x] = 15;
            image.row(static_cast<int>(i % 5))[x0 + 1] = clear;
            glyphs += ", \"" + std::to_string(static_cast<unsigned>(letters[i])) + "\": [" + std::to_string(x0) +
                      ", 0, 3, 5, 0, 1, 4]";
        }
        write_png(data / "fonts" / "fnt_fixture.png", image);
        std::ofstream(data / "fonts" / "fnt_fixture.json")
            << R"({"name": "fnt_fixture", "line_height": 7, "ascent": 6, "glyphs": {)" << glyphs << "}}";
        load_fonts(data);
        font = Font::find("fnt_fixture");
    }
    return font;
}

TEST(Text, BreaksAtSpacesAndLineBreaksOnly)
{
    struct Case {
        const char* text;
        double width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"aaa bbb ccc", -1, {U"aaa bbb ccc"}},
        {"aaa bbb ccc", 26, {U"aaa bbb", U"ccc"}}, // "aaa bbb" is exactly 26
        {"aaa bbb ccc", 25, {U"aaa", U"bbb", U"ccc"}},
        {"aaa\r\nbbb", -1, {U"aaa", U"bbb"}}, // CR LF is one break
        {"aaa\r\n\r\nbbb", -1, {U"aaa", U"", U"bbb"}},
        {"aaa\nbbb\rccc", 100, {U"aaa", U"bbb", U"ccc"}},
        {"aaa bbb\r\n\tccc ddd", 30, {U"aaa bbb", U"\tccc ddd"}}, // the tab takes no width
        {"aaaaaaaa b", 10, {U"aaaaaaaa", U"b"}},                  // a long word keeps its own line
        {"aa\u00A0bb cc", 12, {U"aa\u00A0bb", U"cc"}},            // never at a no-break space
        {"", 10, {U""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text_lines(fixture_font(), c.text, {.width = c.width}), c.lines) << c.text << " at " << c.width;
}

TEST(Text, MeasuresWhatItDraws)
{
    Font f = fixture_font();
    EXPECT_EQ(text_width(f, "ab c"), 4 + 4 + 2 + 4);
    EXPECT_EQ(text_width(f, "abc\r\n\tab"), 12);
    EXPECT_EQ(text_width(f, "aaa bbb ccc", {.width = 25}), 12);
    EXPECT_EQ(text_height(f, "aaa bbb ccc", {.width = 25}), 3 * 7);
    EXPECT_EQ(text_height(f, "aaa bbb ccc", {.separation = 12, .width = 25}), 3 * 12);
    EXPECT_EQ(text_width(f, "\u00E9\u00A0\u00E9"), 4 + 2 + 4);

    // Right-aligned, bottom-aligned text ends at the point; only glyph pixels take the colour.
    begin_frame(ega::black);
    set_gui_drawing(true);
    draw_text(f, 40, 30, "ab\nb", ega::light_green, {.halign = HAlign::right, .valign = VAlign::bottom});
    set_gui_drawing(false);
    const Image& p = picture();
    // Line 2 ("b") starts at x 36, line top 30 - 7, glyph rows from top + 1; "b" has its notch in row 1.
    EXPECT_EQ(p.at(36, 24), ega::light_green);
    EXPECT_EQ(p.at(37, 25), ega::black);
    EXPECT_EQ(p.at(38, 28), ega::light_green);
    EXPECT_EQ(p.at(39, 28), ega::black);
    EXPECT_EQ(p.at(35, 28), ega::black);
    EXPECT_EQ(p.at(32, 17), ega::light_green); // line 1 starts at 40 - 8
    EXPECT_EQ(p.at(32, 29), ega::black);
}

// A font's picture is let go after the start's check and read again when the font first draws; one gone by then
// ends the game by its name, as any damaged data does.
TEST(Text, AFontsPictureIsReadWhenItFirstDraws)
{
    const Font f = fixture_font(true);
    EXPECT_EQ(font_data(f)->image.width, 0) << "the picture is kept before the font draws";
    EXPECT_EQ(text_width(f, "ab"), 8) << "measuring needs no picture";
    begin_frame(ega::black);
    draw_text(f, 10, 10, "a", ega::white);
    EXPECT_EQ(font_data(f)->image.width, 4 * 28);

    const fs::path picture = fixture_folder() / "fonts" / "fnt_fixture.png";
    fixture_font(true);
    fs::rename(picture, fs::path(picture).replace_extension(".gone"));
    try {
        draw_text(f, 10, 10, "a", ega::white);
        ADD_FAILURE() << "drawn without its picture";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("fnt_fixture.png"), std::string::npos) << e.what();
    }
    fs::rename(fs::path(picture).replace_extension(".gone"), picture);
    fixture_font(true);
}

TEST(Text, DecodesUtf8AndStandsInForTheUnknown)
{
    EXPECT_EQ(decode_utf8("a\xC3\xA9z"), U"a\u00E9z");
    EXPECT_EQ(decode_utf8("\xE2\x82\xAC\xF0\x9F\x98\x80"), U"\u20AC\U0001F600");
    EXPECT_EQ(decode_utf8("a\xC3"), U"a\uFFFD");                   // cut short
    EXPECT_EQ(decode_utf8("\xC0\xAF"), U"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(decode_utf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD"); // a surrogate
    // An unknown character measures and draws as the font's "?".
    Font f = fixture_font();
    EXPECT_EQ(text_width(f, "\u20AC"), 4);
    begin_frame(ega::black);
    draw_text(f, 0, 0, "\u20AC", ega::white);
    draw_text(f, 10, 0, "?", ega::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(picture().at(x, y), picture().at(10 + x, y));
    EXPECT_EQ(picture().at(0, 1), ega::white);
}

} // namespace
