/*
 * Keeps one shared font, alignment and colour that the setters write and most helpers read, so a
 * caller sets them before it measures or draws. Wrapped text gets its break spaces first if the
 * language is Chinese, then its line pitch, and goes to the runtime with the wrap width. Drawing
 * and height measuring take the same steps so that their results agree. The ink helpers instead
 * work on a font passed in and leave the shared state alone.
 */
#include "text/draw_text.hpp"

#include "core/globals.hpp"
#include "text/language_files.hpp"
#include "text/upper_case.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace txt {

TextStyle& style()
{
    static TextStyle s;
    return s;
}

void draw_set_font(rt::Font font) { style().font = font; }
void draw_set_halign(rt::HAlign align) { style().halign = align; }
void draw_set_colour(rt::Colour colour) { style().colour = colour; }

namespace {

rt::TextLayout layout(double separation = -1, double width = -1)
{
    rt::TextLayout l;
    l.halign = style().halign;
    l.valign = style().valign;
    l.separation = separation;
    l.width = width;
    return l;
}

bool splits_chinese() { return g::translation == chinese_simplified || g::translation == chinese_traditional; }

/// The separation a wrapped text keeps: the one asked for, or, in Chinese, Japanese and Korean, whose characters
/// fill the face from top to bottom, enough that the lowest stroke and its shadow stay a pixel clear of the next
/// line's highest.
double line_pitch(std::string_view text, double asked)
{
    const rt::FontData* face = rt::font_data(style().font);
    if (!east_asian() || !face) return asked;
    // The start values lie far outside glyph offsets, so a text without inked glyphs leaves top
    // above bottom and keeps the asked pitch. With ink from row 2 to row 16 the pitch is at least
    // 16 - 2 + 2 = 16: asking for 12 gives 16, asking for 20 keeps 20.
    int top = 1 << 20, bottom = -(1 << 20);
    for (char32_t c : rt::decode_utf8(text))
        if (const rt::Glyph* g = face->glyph(c); g && g->height > 0)
            top = std::min(top, g->yoffset), bottom = std::max(bottom, g->yoffset + g->height);
    return top < bottom ? std::max(asked, static_cast<double>(bottom - top + 2)) : asked;
}

int width_of(std::u32string_view s) { return rt::text_width(style().font, encode_utf8(s)); }

/// Spaces into one line that is wider than the width: one as every n-th character of the result, as many as
/// the line's width holds the wrap width, and then more while what follows the last space is still too wide.
std::u32string space_line(std::u32string line, int n, double width)
{
    // Needs a width above 0 and n of at least 2. With 12 characters of 10 px, a width of 50 and n
    // = 5, spaces is 120 / 50 = 2; they go in at indexes 4 and 9, leaving three runs of four
    // characters, and index 14 is past the end.
    const int spaces = static_cast<int>(width_of(line) / width);
    std::size_t last = 0;
    for (int i = 1;; ++i) {
        // The index counts in the growing line, spaces already inserted included.
        const auto at = static_cast<std::size_t>(n) * static_cast<std::size_t>(i) - 1;
        if (at >= line.size()) break;
        if (i > spaces && width_of(std::u32string_view(line).substr(last)) <= width) break;
        line.insert(line.begin() + static_cast<std::ptrdiff_t>(at), U' ');
        last = at + 1;
    }
    return line;
}

} // namespace

bool east_asian() { return splits_chinese() || g::translation == japanese || g::translation == korean; }

void draw_text(double x, double y, std::string_view text)
{
    rt::draw_text(style().font, x, y, text, style().colour, layout());
}

void draw_text_outline4(double x, double y, rt::Colour outline, rt::Colour fill, std::string_view text)
{
    // The outline copies come first because the fill has to cover their overlap.
    draw_set_colour(outline);
    draw_text(x - 1, y, text);
    draw_text(x + 1, y, text);
    draw_text(x, y - 1, text);
    draw_text(x, y + 1, text);
    draw_set_colour(fill);
    draw_text(x, y, text);
}

std::string chinese_text_split(std::string_view text, double width)
{
    const std::u32string all = rt::decode_utf8(text);
    if (all.empty() || width <= 0) return std::string(text);
    if (rt::text_width(style().font, text) <= width) return std::string(text);
    // The first character's width stands for the others when n is counted: 12 px in a width of 200
    // gives n = 16, so runs of 15. A width of 0 would divide by zero below, hence the early
    // return.
    const int first = width_of(all.substr(0, 1));
    if (first <= 0) return std::string(text);
    // A run of n - 1 characters between spaces; at least one character a run, so the insertion ends.
    const int n = std::max(2, static_cast<int>(width) / first);

    std::u32string out;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find_first_of(U"\r\n", start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string line = all.substr(start, end - start);
        out += width_of(line) > width ? space_line(std::move(line), n, width) : line;
        if (end == all.size()) break;
        std::size_t next = end + 1;
        // CR LF counts as one break and is copied whole; taken apart, it would add an empty line
        // between the two.
        if (all[end] == U'\r' && next < all.size() && all[next] == U'\n') ++next;
        out += all.substr(end, next - end);
        start = next;
    }
    return encode_utf8(out);
}

void draw_text_split(double x, double y, std::string_view text, double line_sep, double width)
{
    const std::string split = splits_chinese() ? chinese_text_split(text, width) : std::string(text);
    rt::draw_text(style().font, x, y, split, style().colour, layout(line_pitch(split, line_sep), width));
}

void draw_text_split_exact(double x, double y, std::string_view text, double line_sep, double width)
{
    const std::string split = splits_chinese() ? chinese_text_split(text, width) : std::string(text);
    rt::draw_text(style().font, x, y, split, style().colour, layout(line_sep, width));
}

double line_step(std::string_view text, double line_sep) { return line_pitch(text, line_sep); }

int text_split_height(std::string_view text, double line_sep, double width)
{
    // Must split and pitch exactly as draw_text_split does, or a box sized by this height would
    // not fit its text.
    const std::string split = splits_chinese() ? chinese_text_split(text, width) : std::string(text);
    return rt::text_height(style().font, split, layout(line_pitch(split, line_sep), width));
}

std::pair<int, int> ink_rows(rt::Font font, std::string_view text)
{
    int top = INT_MAX, bottom = INT_MIN;
    if (const rt::FontData* face = rt::font_data(font))
        for (char32_t c : rt::decode_utf8(text))
            if (const rt::Glyph* g = face->glyph(c); g && g->width > 0 && g->height > 0)
                top = std::min(top, g->yoffset), bottom = std::max(bottom, g->yoffset + g->height);
    return top < bottom ? std::pair{top, bottom} : std::pair{0, 0};
}

double pen_top_in_band(rt::Font font, std::string_view text, double band_top, double height, int spread)
{
    const auto [top, bottom] = ink_rows(font, text);
    // With ink rows 3 to 13, spread 2, and a band of 20 starting at 100, the struck label is 12
    // tall, the margin is 4 and the pen goes to 100 + 4 - 3 = 101, so ink starts at 104. An odd
    // leftover pixel goes above, through the ceil.
    return band_top + std::ceil((height - (bottom + spread - top)) / 2) - top;
}

void draw_text_struck(double x, double top, std::string_view text, rt::Colour lowest, rt::Colour highest,
                      rt::Colour between)
{
    // The order decides which copy shows where they overlap, and `between` stays behind as the
    // shared drawing colour.
    draw_set_colour(lowest);
    draw_text(x, top + 2, text);
    draw_set_colour(highest);
    draw_text(x, top, text);
    draw_set_colour(between);
    draw_text(x, top + 1, text);
}

} // namespace txt
