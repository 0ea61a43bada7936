// Break spaces for Chinese and the outlined text, with a font of fixed-width glyphs made here.
#include "core/globals.hpp"
#include "runtime/gfx/text.hpp"
#include "text/draw_text.hpp"
#include "text/language_files.hpp"
#include "text/upper_case.hpp"

#include <gtest/gtest.h>

namespace {

/// A font whose ideographs are `wide` px and whose ASCII is 5 px.
rt::Font cell_font(int wide)
{
    rt::FontData d;
    d.name = "fnt_test_cells_" + std::to_string(wide);
    d.line_height = 12;
    d.ascent = 10;
    for (char32_t c = 0x4e00; c < 0x4e40; ++c) d.glyphs[c] = rt::Glyph{0, 0, 0, 0, 0, 0, wide};
    for (char32_t c = 0x20; c < 0x7f; ++c) d.glyphs[c] = rt::Glyph{0, 0, 0, 0, 0, 0, 5};
    d.glyphs[U'\t'] = rt::Glyph{};
    return rt::add_font(std::move(d));
}

std::u32string han(int n, char32_t first = 0x4e00)
{
    std::u32string s;
    for (int i = 0; i < n; ++i) s += static_cast<char32_t>(first + i % 32);
    return s;
}

std::string u8(const std::u32string& s) { return txt::encode_utf8(s); }

/// Where the spaces of a text stand, counted from 1.
std::vector<std::size_t> spaces(const std::string& text)
{
    std::vector<std::size_t> at;
    std::u32string s = rt::decode_utf8(text);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == U' ') at.push_back(i + 1);
    return at;
}

} // namespace

TEST(ChineseSplit, SpacesStandEveryNthCharacter)
{
    txt::draw_set_font(cell_font(10));
    struct Case {
        int characters;
        double width;
        std::vector<std::size_t> spaces;
    };
    const Case cases[] = {
        {30, 100, {10, 20, 30}}, // three runs of nine and a run of three
        {20, 100, {10, 20}},     // exactly twice the width
        {19, 100, {10}},         // 1.9 times
        {10, 100, {}},           // not wider: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(spaces(txt::chinese_text_split(u8(han(c.characters)), c.width)), c.spaces) << c.characters;
    const std::string short_text = u8(han(5));
    EXPECT_EQ(txt::chinese_text_split(short_text, 100), short_text);
}

TEST(ChineseSplit, GoesOnWhileTheRestIsTooWide)
{
    // 12-px characters at 100 px: runs of seven; 40 characters need five spaces, not the four that the
    // widths' quotient gives, or the last run is 144 px wide.
    rt::Font f = cell_font(12);
    txt::draw_set_font(f);
    const std::string split = txt::chinese_text_split(u8(han(40)), 100);
    EXPECT_EQ(spaces(split), (std::vector<std::size_t>{8, 16, 24, 32, 40}));
    rt::TextLayout wrap;
    wrap.width = 100;
    for (const auto& line : rt::text_lines(f, split, wrap)) EXPECT_LE(rt::text_width(f, txt::encode_utf8(line)), 100);
}

TEST(ChineseSplit, LinesKeepTheirBreaksAndCountFromTheirOwnStart)
{
    txt::draw_set_font(cell_font(10));
    const std::u32string wide = han(20), narrow = han(3, 0x4e10);
    const std::string text = u8(wide + U"\r\n" + narrow + U"\r\n\t" + wide);
    const std::u32string out = rt::decode_utf8(txt::chinese_text_split(text, 100));
    const std::u32string spaced = wide.substr(0, 9) + U" " + wide.substr(9, 9) + U" " + wide.substr(18);
    // The second wide line starts with its tab, which counts as its first character.
    const std::u32string tabbed = U"\t" + wide;
    const std::u32string tabbed_spaced = tabbed.substr(0, 9) + U" " + tabbed.substr(9, 9) + U" " + tabbed.substr(18);
    EXPECT_EQ(out, spaced + U"\r\n" + narrow + U"\r\n" + tabbed_spaced);
}

TEST(SplitDrawing, OnlyTheChineseLanguagesGetBreakSpaces)
{
    rt::Font f = cell_font(10);
    txt::draw_set_font(f);
    const std::string text = u8(han(30));
    for (int l = 0; l < 15; ++l) {
        g::translation = l;
        const bool chinese = l == txt::chinese_simplified || l == txt::chinese_traditional;
        // Unspaced, the text cannot wrap and stays one line; with break spaces it wraps to four.
        EXPECT_EQ(txt::text_split_height(text, 12, 100), chinese ? 48 : 12) << l;
    }
    g::translation = -1;
}
