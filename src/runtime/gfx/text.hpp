// Bitmap fonts and text. A font is <data>/fonts/<font>.json beside its .png:
//   {"name": "fnt_x", "line_height": 12, "ascent": 9,
//    "glyphs": {"<codepoint>": [x, y, w, h, xoffset, yoffset, advance], ...}}
// Glyph pixels are index 15 in the image, the rest 255; a glyph is drawn at (pen + xoffset, line top + yoffset).
//
// Texts are UTF-8. Line breaks are CR LF, LF or a lone CR; a tab draws nothing and takes no width; a no-break space
// (U+00A0) draws as a space but never breaks a line. Wrapped text breaks at spaces and line breaks only: a word
// wider than the width keeps its own line.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/gfx/draw.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

struct Glyph {
    int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, advance = 0;
};

struct FontData {
    std::string name;
    int line_height = 0, ascent = 0;
    Image image;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// The glyph of a character: its own, else the font's "?", else none.
    const Glyph* glyph(char32_t c) const;
};

/// Loads every font of <data_dir>/fonts, replacing what was loaded before. Throws std::runtime_error naming the file
/// and the reason when one is missing or damaged.
void load_fonts(const std::filesystem::path& data_dir);
/// Adds or replaces one font by its name (tests make fonts in code).
Font add_font(FontData data);
/// Nullptr for a name without data.
const FontData* font_data(Font font);

enum class HAlign : std::uint8_t { left, centre, right };
enum class VAlign : std::uint8_t { top, middle, bottom };

struct TextLayout {
    HAlign halign = HAlign::left; // each line against x
    VAlign valign = VAlign::top;  // the whole block against y
    double separation = -1;       // from one line's top to the next; below 0: the font's line height
    double width = -1;            // wrap width; below 0: no wrapping
};

void draw_text(Font font, double x, double y, std::string_view text, Paint paint, const TextLayout& layout = {},
               double alpha = 1);
/// The widest line, in pixels.
int text_width(Font font, std::string_view text, const TextLayout& layout = {});
/// The number of lines times the separation.
int text_height(Font font, std::string_view text, const TextLayout& layout = {});
/// The lines as they are drawn (breaks taken, wrapped at the layout's width).
std::vector<std::u32string> text_lines(Font font, std::string_view text, const TextLayout& layout = {});

/// A line of text as it landed at full strength: the pixels its glyphs inked, in the pixels of the image drawn
/// into (the picture or a surface), not clipped to it.
struct DrawnLine {
    std::string text; // the whole text the line is part of
    int line = 0;     // its place in that text
    Ink ink = 0;
    const Image* target = nullptr;
    std::vector<std::pair<int, int>> pixels;
    std::u32string missing; // the characters the font lacks, drawn as its stand-in
};
/// While set, every line drawn is handed to the watcher, for checks that texts can be read where they land; an
/// empty function stops it.
void watch_text(std::function<void(const DrawnLine&)> watcher);

/// UTF-8 to code points; a broken sequence becomes U+FFFD.
std::u32string decode_utf8(std::string_view text);

} // namespace rt
