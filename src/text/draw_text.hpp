// Drawing localized text: outlined labels, text wrapped to a width, and the break spaces that let unspaced
// Chinese text wrap. Font, alignment and colour are set first, as a drawer does before it writes.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/gfx/text.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace txt {

/// The drawing state the text helpers read.
struct TextStyle {
    rt::Font font;
    rt::HAlign halign = rt::HAlign::left;
    rt::VAlign valign = rt::VAlign::top;
    rt::Colour colour = rt::c_white;
};
TextStyle& style();
void draw_set_font(rt::Font font);
void draw_set_halign(rt::HAlign align);
void draw_set_colour(rt::Colour colour);
/// Plain text in the current font, alignment and colour.
void draw_text(double x, double y, std::string_view text);

/// Four copies in the outline colour, one pixel left, right, up and down (no diagonals), then the text in the
/// fill colour, which stays the drawing colour.
void draw_text_outline4(double x, double y, rt::Colour outline, rt::Colour fill, std::string_view text);

/// Whether the language in play is Chinese, Japanese or Korean, whose faces draw strokes a pixel thin.
bool east_asian();

/// Text wrapped at a width with line_sep pixels from one line's top to the next (in Chinese, Japanese and Korean
/// as many more as keep the full-height characters and their shadow off the next line); Chinese gets break spaces
/// first.
void draw_text_split(double x, double y, std::string_view text, double line_sep, double width);

/// Wrapped as draw_text_split wraps, at exactly line_sep in every language: for a box that cannot grow.
void draw_text_split_exact(double x, double y, std::string_view text, double line_sep, double width);

/// The text with break spaces inserted so that no run between them is wider than the width, measured in the
/// current font; a text no wider than the width comes back unchanged. Line breaks stay where they are, and each
/// line wider than the width is counted from its own start.
std::string chinese_text_split(std::string_view text, double width);

/// The height of a wrapped text as draw_text_split would draw it.
int text_split_height(std::string_view text, double line_sep, double width);

/// The pitch draw_text_split keeps between this text's lines when asked for line_sep: for rows of single lines
/// set one under another that must keep apart as its wrapped lines do.
double line_step(std::string_view text, double line_sep);

/// The pen's top at which a label struck `spread` + 1 times, one pixel lower each time (a title with its shadow),
/// stands in the middle of a band `height` px tall. It is centred by the rows its letters ink rather than by the
/// face's line, since a face that also holds another script's letters (Latin descenders in a Chinese face) reaches
/// further than the label does.
double pen_top_in_band(rt::Font font, std::string_view text, double band_top, double height, int spread);
/// The rows a text's letters ink in a face, counted from the pen's top: the first, and the one past the last
/// (0 and 0 for a text that inks nothing).
std::pair<int, int> ink_rows(rt::Font font, std::string_view text);
/// A label struck three times from the pen's top down, a pixel apart: `lowest` under, `highest` over, and
/// `between` on top of both, in the current font and alignment.
void draw_text_struck(double x, double top, std::string_view text, rt::Colour lowest, rt::Colour highest,
                      rt::Colour between);

} // namespace txt
