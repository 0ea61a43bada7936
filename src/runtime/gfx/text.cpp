/*
 * Loads bitmap fonts, breaks text into lines, and measures or draws it. load_fonts checks each
 * font with its picture but keeps only the glyph table and the picture's path; draw_text has
 * picture_of read the picture again on first use. Measuring and drawing share decode_utf8,
 * lines_of and width_of, so a measured text wraps as it is drawn. The font store and the table of
 * waiting pictures are shared state and must change together, as put and load_fonts see to.
 */
#include "runtime/gfx/text.hpp"
#include "runtime/data.hpp"
#include "runtime/files/parallel.hpp"
#include "runtime/gfx/png.hpp"
#include "runtime/gfx/raster.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace rt {
namespace {

// Tabs take no room and are not drawn. A no-break space looks and measures like a space, but
// lines_of does not wrap at it.
constexpr char32_t tab = U'\t', space = U' ', no_break_space = U'\u00A0', replacement = U'\uFFFD';

// Indexed by font id, with null for an id that has no data. The fonts are held by pointer so that
// their addresses survive a resize; waiting_pictures uses those addresses as keys.
std::vector<std::unique_ptr<FontData>>& store()
{
    static std::vector<std::unique_ptr<FontData>> fonts;
    return fonts;
}

std::function<void(const DrawnLine&)>& text_watcher()
{
    static std::function<void(const DrawnLine&)> watcher;
    return watcher;
}

/// The pixels a glyph inks when drawn at (x, y) of the target, as the unit blit places them.
void add_glyph_pixels(DrawnLine& out, const Image& atlas, const Glyph& g, double x, double y)
{
    // The left and top pixels are the first whose centres lie at or after x and y: 2.5 gives 2,
    // and 2.6 gives 3. Nothing is clipped here, so pixels outside the target are listed too.
    const int left = -raster::to_pixel(0.5 - x), top = -raster::to_pixel(0.5 - y);
    for (int v = 0; v < g.height; ++v)
        for (int u = 0; u < g.width; ++u)
            if (atlas.row(g.y + v)[g.x + u] == 15) out.pixels.emplace_back(left + u, top + v);
}

bool font_present(int id) { return font_data(Font::from_id(id)) != nullptr; }

/// A font's picture is read and checked at start-up, then let go until the font first draws: most fonts serve
/// languages that are not in play. By the font in the store.
std::unordered_map<const FontData*, std::filesystem::path>& waiting_pictures()
{
    static std::unordered_map<const FontData*, std::filesystem::path> all;
    return all;
}

void put(std::unique_ptr<FontData> data)
{
    int id = asset_names::intern(AssetKind::font, data->name);
    auto& fonts = store();
    if (static_cast<int>(fonts.size()) <= id) fonts.resize(static_cast<std::size_t>(id) + 1);
    // Must happen before the old font is destroyed on the next line: a later font could be
    // allocated at the same address and would be taken for one still waiting. For an empty slot
    // the key is null, which matches nothing.
    waiting_pictures().erase(fonts[static_cast<std::size_t>(id)].get());
    fonts[static_cast<std::size_t>(id)] = std::move(data);
    set_asset_presence(AssetKind::font, font_present);
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason)
{
    throw std::runtime_error(file.string() + ": " + reason);
}

/// A font and its picture, checked; the picture itself is not kept.
std::unique_ptr<FontData> read_font(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) fail(file, "cannot be opened");
    // Parsing without exceptions yields a discarded value for bad JSON, so that the error can name
    // the file.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) fail(file, "is not valid JSON");
    if (!j.is_object()) fail(file, "is not a font");
    auto data = std::make_unique<FontData>();
    for (const char* key : {"name", "line_height", "ascent", "glyphs"})
        if (!j.contains(key)) fail(file, std::string("has no \"") + key + "\"");
    if (!j["name"].is_string()) fail(file, "\"name\" is not a text");
    if (!j["line_height"].is_number_integer() || !j["ascent"].is_number_integer())
        fail(file, "\"line_height\" or \"ascent\" is not a whole number");
    if (!j["glyphs"].is_object()) fail(file, "\"glyphs\" is not a map");
    data->name = j["name"].get<std::string>();
    data->line_height = j["line_height"].get<int>();
    data->ascent = j["ascent"].get<int>();
    auto image_file = file;
    image_file.replace_extension(".png");
    std::error_code error;
    if (!std::filesystem::exists(image_file, error))
        fail(file, "its image " + image_file.filename().string() + " is missing");
    // Read here only to prove that it decodes and to check the glyphs against its size; it is
    // dropped on return.
    const Image image = read_indexed_png(image_file);
    for (const auto& [key, v] : j["glyphs"].items()) {
        char* end = nullptr;
        unsigned long code = std::strtoul(key.c_str(), &end, 10);
        // The number must reach the end of the key: "65" is the letter A, while "65x" stops at the
        // x and is refused.
        if (key.empty() || *end != '\0' || code > 0x10FFFF) fail(file, "glyph key \"" + key + "\" is not a code point");
        if (!v.is_array() || v.size() != 7 ||
            !std::all_of(v.begin(), v.end(), [](const nlohmann::json& n) { return n.is_number_integer(); }))
            fail(file, "glyph " + key + " is not [x, y, w, h, xoffset, yoffset, advance]");
        Glyph g{v[0].get<int>(), v[1].get<int>(), v[2].get<int>(), v[3].get<int>(),
                v[4].get<int>(), v[5].get<int>(), v[6].get<int>()};
        // A width or height of zero is allowed, for glyphs such as a space that only advance the
        // pen.
        if (g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.x + g.width > image.width ||
            g.y + g.height > image.height)
            fail(file, "glyph " + key + " lies outside " + image_file.filename().string());
        data->glyphs[static_cast<char32_t>(code)] = g;
    }
    return data;
}

/// A font's picture, read again when the font first draws. The store's fonts are its own, made to be changed:
/// only the picture is filled in late, through a const look-up.
const Image& picture_of(const FontData& font)
{
    auto found = waiting_pictures().find(&font);
    // Not waiting means that the picture has been read already or came with the font through
    // add_font.
    if (found == waiting_pictures().end()) return font.image;
    // Read into a local first: if reading or checking fails, the font keeps waiting and the next
    // draw tries again.
    Image image;
    try {
        image = read_indexed_png(found->second);
    } catch (const std::exception& e) {
        throw DataError(e.what());
    }
    // The file may have changed since start-up, and a smaller picture would let the blit read
    // beyond its pixels. Negative corners need no second test, as read_font refused them and the
    // glyphs are unchanged.
    for (const auto& [code, g] : font.glyphs)
        if (g.x + g.width > image.width || g.y + g.height > image.height)
            throw DataError(found->second.string() + ": it no longer holds the glyphs of font \"" + font.name + "\"");
    const_cast<FontData&>(font).image = std::move(image);
    // Erased last, because the error message above still uses the path in this entry.
    waiting_pictures().erase(found);
    return font.image;
}

bool is_break(char32_t c) { return c == U'\n' || c == U'\r'; }

// Must advance exactly as the pen in draw_text does, with the same treatment of tabs, no-break
// spaces and missing glyphs, or aligned text would shift.
int width_of(const FontData& font, std::u32string_view line)
{
    int width = 0;
    for (char32_t c : line) {
        if (c == tab) continue;
        if (const Glyph* g = font.glyph(c == no_break_space ? space : c)) width += g->advance;
    }
    return width;
}

/// Paragraphs at the breaks (CR LF is one break), then each wrapped at spaces.
std::vector<std::u32string> lines_of(const FontData& font, std::u32string_view text, double width)
{
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < text.size() && !is_break(text[end])) ++end;
        std::u32string_view paragraph = text.substr(start, end - start);
        // A negative width turns wrapping off.
        if (width < 0) {
            lines.emplace_back(paragraph);
        } else {
            std::u32string line;
            // A flag rather than a test for an empty line: a leading space gives an empty first
            // word, and that space must be kept.
            bool first = true;
            std::size_t word_start = 0;
            for (;;) {
                std::size_t word_end = paragraph.find(space, word_start);
                if (word_end == std::u32string_view::npos) word_end = paragraph.size();
                std::u32string_view word = paragraph.substr(word_start, word_end - word_start);
                if (first) {
                    line = word;
                    first = false;
                } else {
                    std::u32string candidate = line + space;
                    candidate += word;
                    // The space counts towards the width. With ten pixels for each character and a
                    // width of 30, "ab cd e" becomes "ab", "cd" and "e", since "cd e" would need
                    // 40.
                    if (width_of(font, candidate) <= width) {
                        line = std::move(candidate);
                    } else {
                        // The space at the wrap is dropped. A word is never split, so one that is
                        // too wide stands alone and overruns the width.
                        lines.push_back(std::move(line));
                        line = word;
                    }
                }
                if (word_end >= paragraph.size()) break;
                word_start = word_end + 1;
            }
            lines.push_back(std::move(line));
        }
        // Tested after the paragraph is added, so an empty text gives one empty line and "a\n"
        // gives two lines, the second empty.
        if (end >= text.size()) break;
        start = end + (text[end] == U'\r' && end + 1 < text.size() && text[end + 1] == U'\n' ? 2 : 1);
    }
    return lines;
}

// A negative separation stands for the font's line height; zero is taken as given and puts the
// lines on top of each other.
double separation_of(const FontData& font, const TextLayout& layout)
{
    return layout.separation >= 0 ? layout.separation : font.line_height;
}

} // namespace

// Falls back to the question mark, and to nullptr when the font lacks that as well, so callers
// must test the result.
const Glyph* FontData::glyph(char32_t c) const
{
    auto it = glyphs.find(c);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find(U'?');
    return it != glyphs.end() ? &it->second : nullptr;
}

std::u32string decode_utf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The leading bits give the sequence's length; 0 marks a byte that cannot start one, such
        // as a stray continuation byte.
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 << 6 | 0x29,
            // which is 0xE9.
            c = c << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are broken too.
        constexpr char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80, for instance, decodes to 0, which is below the least value for two bytes, and is
        // refused as overlong.
        if (ok && (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        out.push_back(ok ? c : replacement);
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is not lost: E2 82 41 gives two replacements and then A.
        i += ok ? length : 1;
    }
    return out;
}

void load_fonts(const std::filesystem::path& data_dir)
{
    const auto dir = data_dir / "fonts";
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) fail(dir, "the font folder is missing");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of interning and the file blamed for
    // a duplicate repeatable.
    std::sort(files.begin(), files.end());
    // Sized beforehand so that each parallel job writes only its own slot.
    std::vector<std::unique_ptr<FontData>> loaded(files.size());
    for_each_at_once(files.size(), [&](std::size_t i) { loaded[i] = read_font(files[i]); });
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (loaded[k]->name == loaded[i]->name) fail(files[i], "font \"" + loaded[i]->name + "\" is defined twice");
    // Nothing is replaced until all files have been read and checked, so a failure leaves the
    // earlier fonts in place.
    store().clear();
    waiting_pictures().clear();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Taken before the move, which leaves loaded[i] null; the font itself stays at this
        // address.
        const FontData* at = loaded[i].get();
        put(std::move(loaded[i]));
        waiting_pictures().emplace(at, std::filesystem::path(files[i]).replace_extension(".png"));
    }
    // Also needed when the folder holds no fonts and put never ran.
    set_asset_presence(AssetKind::font, font_present);
}

Font add_font(FontData data)
{
    auto owned = std::make_unique<FontData>(std::move(data));
    int id = asset_names::intern(AssetKind::font, owned->name);
    put(std::move(owned));
    return Font::from_id(id);
}

// The pointer holds only until the font is replaced or load_fonts runs again.
const FontData* font_data(Font font)
{
    const auto& fonts = store();
    int id = font.id();
    if (id < 0 || id >= static_cast<int>(fonts.size())) return nullptr;
    return fonts[static_cast<std::size_t>(id)].get();
}

void watch_text(std::function<void(const DrawnLine&)> watcher) { text_watcher() = std::move(watcher); }

std::vector<std::u32string> text_lines(Font font, std::string_view text, const TextLayout& layout)
{
    const FontData* data = font_data(font);
    if (!data) return {};
    return lines_of(*data, decode_utf8(text), layout.width);
}

int text_width(Font font, std::string_view text, const TextLayout& layout)
{
    const FontData* data = font_data(font);
    if (!data) return 0;
    int widest = 0;
    for (const auto& line : lines_of(*data, decode_utf8(text), layout.width))
        widest = std::max(widest, width_of(*data, line));
    return widest;
}

int text_height(Font font, std::string_view text, const TextLayout& layout)
{
    const FontData* data = font_data(font);
    if (!data) return 0;
    auto lines = lines_of(*data, decode_utf8(text), layout.width);
    // Each line counts with its full separation, the last one included, as in draw_text's vertical
    // alignment.
    return static_cast<int>(std::lround(static_cast<double>(lines.size()) * separation_of(*data, layout)));
}

void draw_text(Font font, double x, double y, std::string_view text, Paint paint, const TextLayout& layout,
               double alpha)
{
    const FontData* data = font_data(font);
    int level = raster::dither_level(alpha);
    if (!data || level == 0 || !std::isfinite(x) || !std::isfinite(y)) return;
    const Image& image = picture_of(*data); // read on first use: a missing picture is told where the text is drawn
    // Into the picture, the glyphs are drawn when it is read; a watcher still hears of each line now.
    const bool deferred = raster::deferring();
    if (deferred) {
        // The caller's bytes may be gone when the deferred call runs, so it gets a kept copy; the
        // other arguments are captured by value.
        const char* kept = raster::owed().keep(text.data(), text.size());
        raster::defer([=, n = text.size()] { draw_text(font, x, y, std::string_view(kept, n), paint, layout, alpha); });
        if (!text_watcher()) return;
    }
    // Of the picture's colours only 15 is drawn, in the paint's ink; the rest are skipped.
    // add_glyph_pixels tests for the same 15.
    raster::Map map;
    map.fill(raster::skip);
    map[15] = paint.ink;
    auto lines = lines_of(*data, decode_utf8(text), layout.width);
    double separation = separation_of(*data, layout), height = static_cast<double>(lines.size()) * separation;
    // The halves are rounded down so that centring adds no fraction to the position: a height of
    // 15 moves the text up by 7.
    double top = layout.valign == VAlign::top      ? y
                 : layout.valign == VAlign::middle ? y - std::floor(height / 2)
                                                   : y - height;
    const raster::Target target = deferred ? raster::where() : raster::target();
    // A deferred text is reported when it is first asked for, so its later drawing must not report
    // it again.
    const bool watched = text_watcher() && level == 16 && target.image && !raster::paying();
    int line_number = 0;
    for (const auto& line : lines) {
        DrawnLine drawn;
        int width = width_of(*data, line);
        double pen = layout.halign == HAlign::left     ? x
                     : layout.halign == HAlign::centre ? x - std::floor(width / 2.0)
                                                       : x - width;
        for (char32_t c : line) {
            if (c == tab) continue;
            const char32_t shown = c == no_break_space ? space : c;
            // Notes the character as written, even though a question mark may be drawn in its
            // place.
            if (watched && c != U'\r' && !data->glyphs.contains(shown)) drawn.missing += c;
            const Glyph* g = data->glyph(shown);
            if (!g) continue;
            if (g->width > 0 && g->height > 0) {
                // Points at the glyph's corner inside the whole picture, so the step from row to
                // row is the picture's width, not the glyph's.
                raster::Source src{image.row(g->y) + g->x, g->width, g->height, image.width, 0, 0};
                if (!deferred) raster::blit(src, pen + g->xoffset, top + g->yoffset, 1, 1, 0, map, level);
                // The offset is subtracted here because the watcher is given pixels of the target
                // itself.
                if (watched)
                    add_glyph_pixels(drawn, image, *g, pen + g->xoffset - target.dx, top + g->yoffset - target.dy);
            }
            pen += g->advance;
        }
        // Blank lines are not reported but still count, so the line numbers agree with text_lines.
        if (watched && (!drawn.pixels.empty() || !drawn.missing.empty())) {
            // This is the whole text, not just the current line; the line number tells which part
            // was drawn.
            drawn.text = std::string(text);
            drawn.line = line_number;
            drawn.ink = paint.ink;
            drawn.target = target.image;
            text_watcher()(drawn);
        }
        ++line_number;
        top += separation;
    }
}

} // namespace rt
