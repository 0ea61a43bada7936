// Sprites, tiles, backgrounds and surfaces, and the recolouring of what is drawn.
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/raster.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

using raster::Map;
using raster::Source;

/// A row of samples for mirrored, scaled and rotated drawing.
std::vector<Ink>& row_buffer(int n)
{
    // One buffer serves every call and only grows, so a steady picture size costs no allocation
    // per sprite. It still holds the previous drawing's samples, so the caller has to write all n
    // entries before reading them, and a pointer into it lasts only until a later call makes it
    // grow.
    static std::vector<Ink> buffer;
    if (static_cast<int>(buffer.size()) < n) buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

Map to_map(const InkMap& ink_map)
{
    Map map;
    for (int i = 0; i < 16; ++i) map[i] = ink_map[i];
    return map;
}

/// The map and dither level of a look; false when nothing would be drawn.
bool prepare(const Look& look, Map& map, int& level)
{
    // Levels run from 0, nothing drawn, to 16, every pixel drawn; the code below builds a dither
    // pattern only for levels under 16. On level 0 the map is left unset, so callers have to stop
    // when this returns false.
    level = raster::dither_level(look.alpha);
    if (level == 0) return false;
    // A flat ink replaces the whole map, so palette and blend have no effect and are not worked
    // out.
    if (look.flat) {
        map.fill(look.flat->ink);
        return true;
    }
    map = to_map(look.palette.palette ? palette_map(look.palette) : identity_map());
    if (look.blend != c_white) {
        InkMap blend = blend_map(look.blend);
        // The blend is applied to the inks the palette gave, not to the sprite's own. Entries
        // above 15 are not colours: they have no place among the 16 that blend_map fills, and stay
        // as they are.
        for (Ink& ink : map)
            if (ink <= 15) ink = blend[ink];
    }
    return true;
}

/// Scale 1 or -1 and no rotation: whole rows of the source, reversed when mirrored.
void blit_unit(const raster::Target& t, const Source& src, double X, double Y, int xdir, int ydir, const Map& map,
               int level)
{
    // Worked example with X = 10.5, origin 8 and width 16. Unmirrored, cx = 0.5 - 10.5 + 8 = -2,
    // so columns 2 to 17 are covered and column 2 shows source column 0. Mirrored, cx = 10.5 - 0.5
    // + 8 = 18, so columns 3 to 18 are covered and column 18 shows source column 0.
    Image& dst = *t.image;
    // The source column of target column px: px + cx (xdir 1) or cx - px (xdir -1); rows alike.
    int cx = xdir > 0 ? raster::to_pixel(0.5 - X + src.origin_x) : raster::to_pixel(X - 0.5 + src.origin_x);
    int cy = ydir > 0 ? raster::to_pixel(0.5 - Y + src.origin_y) : raster::to_pixel(Y - 0.5 + src.origin_y);
    int px0 = xdir > 0 ? -cx : cx - src.width + 1, py0 = ydir > 0 ? -cy : cy - src.height + 1;
    int px1 = px0 + src.width, py1 = py0 + src.height;
    px0 = std::max(px0, 0), py0 = std::max(py0, 0);
    px1 = std::min(px1, dst.width), py1 = std::min(py1, dst.height);
    if (px0 >= px1 || py0 >= py1) return;
    raster::Rows job;
    job.d = dst.row(py0) + px0, job.d_stride = dst.width;
    // Taken after clipping, so a frame cut at the left or top edge starts at the source pixel
    // belonging to the first visible target pixel. If unmirrored cx is 5, px0 is clipped from -5
    // to 0 and u starts at 5.
    int u = xdir > 0 ? px0 + cx : cx - px0, v = ydir > 0 ? py0 + cy : cy - py0;
    job.s = src.pixels + static_cast<std::ptrdiff_t>(v) * src.stride + u;
    // A vertical mirror starts at the lower source row and walks upwards through a negative
    // stride; the horizontal one is left to xdir.
    job.s_stride = ydir > 0 ? src.stride : -static_cast<std::ptrdiff_t>(src.stride);
    job.n = px1 - px0, job.rows = py1 - py0, job.xdir = xdir;
    job.level = level, job.x0 = px0, job.y0 = py0;
    raster::blend_rows(job, map);
}

/// Any scale and angle: each target pixel takes the source pixel under its centre.
void blit_general(const raster::Target& t, const Source& src, double X, double Y, double xscale, double yscale,
                  double angle, const Map& map, int level)
{
    Image& dst = *t.image;
    // Quarter turns use exact values, because cos and sin of the rounded pi give tiny remainders
    // instead of 0, which could push samples on a frame's edge to the wrong side. blit brings the
    // angle into 0 to 360 first, so -90 arrives here as 270.
    double c = 1, s = 0;
    if (angle == 90)
        c = 0, s = 1;
    else if (angle == 180)
        c = -1, s = 0;
    else if (angle == 270)
        c = 0, s = -1;
    else if (angle != 0)
        c = std::cos(angle * std::numbers::pi / 180), s = std::sin(angle * std::numbers::pi / 180);

    // The target box of the four corners.
    double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
    // Bits 0 and 1 of the corner number choose the right and bottom edges. Rows grow downwards,
    // hence the signs for a counter-clockwise turn: at 90 degrees the offset (1, 0) becomes (0,
    // -1), straight up.
    for (int corner = 0; corner < 4; ++corner) {
        double dx = ((corner & 1 ? src.width : 0) - src.origin_x) * xscale;
        double dy = ((corner & 2 ? src.height : 0) - src.origin_y) * yscale;
        double sx = dx * c + dy * s, sy = -dx * s + dy * c;
        min_x = std::min(min_x, sx), max_x = std::max(max_x, sx);
        min_y = std::min(min_y, sy), max_y = std::max(max_y, sy);
    }
    // The box is widened by a pixel or more on each side to absorb rounding. That cannot draw too
    // much, since the test on u and v below decides about each pixel.
    int px0 = std::max(raster::to_pixel(X + min_x) - 1, 0), px1 = std::min(raster::to_pixel(X + max_x) + 2, dst.width);
    int py0 = std::max(raster::to_pixel(Y + min_y) - 1, 0), py1 = std::min(raster::to_pixel(Y + max_y) + 2, dst.height);
    int n = px1 - px0;
    if (n <= 0 || py0 >= py1) return;

    // The inverse of the corner transform above: how far u and v move for one target pixel to the
    // right or down. The scales are divisors here, which is why blit turns away a zero scale.
    const double du_dx = c / xscale, du_dy = -s / xscale, dv_dx = s / yscale, dv_dy = c / yscale;
    const double w = src.width, h = src.height;
    Ink* samples = row_buffer(n).data();
    std::uint8_t cells[16];
    for (int py = py0; py < py1; ++py) {
        // Each row starts from its own exact position rather than from the end of the row before,
        // so the rounding errors of the repeated additions do not build up down the picture.
        double sx = px0 + 0.5 - X, sy = py + 0.5 - Y;
        double u = sx * du_dx + sy * du_dy + src.origin_x, v = sx * dv_dx + sy * dv_dy + src.origin_y;
        int first = n, last = -1;
        for (int i = 0; i < n; ++i, u += du_dx, v += dv_dx) {
            // The range is tested before the casts: a value between -1 and 0 would otherwise be
            // cut to 0 and smear the first row or column outwards.
            if (u >= 0 && u < w && v >= 0 && v < h) {
                samples[i] = src.pixels[static_cast<std::size_t>(v) * src.stride + static_cast<std::size_t>(u)];
                first = std::min(first, i), last = i;
            } else {
                samples[i] = clear;
            }
        }
        // Only the span from the first to the last hit is handed on; a row that misses the frame
        // keeps last at -1 and is skipped.
        if (last < first) continue;
        // The pattern is taken from target coordinates, starting at the same column as the
        // samples. It therefore stays fixed to the picture while a sprite moves across it.
        if (level < 16) raster::dither_row(cells, level, px0 + first, py);
        raster::blend_row(dst.row(py) + px0 + first, samples + first, last - first + 1, map,
                          level < 16 ? cells : nullptr, nullptr);
    }
}

} // namespace

void raster::blit(const Source& src, double x, double y, double xscale, double yscale, double angle, const Map& map,
                  int level)
{
    raster::Target t = raster::target();
    if (!t.image || !src.pixels || src.width <= 0 || src.height <= 0) return;
    // Infinite and NaN values have no pixel position, and a zero scale has no inverse. Such calls
    // draw nothing, so the callers that end in blit need not check for them.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(xscale) || !std::isfinite(yscale) ||
        !std::isfinite(angle) || xscale == 0 || yscale == 0)
        return;
    double X = x - t.dx, Y = y - t.dy;
    if (!(angle >= 0 && angle < 360)) { // most drawing is unturned: no division for it
        angle = std::fmod(angle, 360.0);
        if (angle < 0) angle += 360;
    }
    // Scales of exactly 1 or -1 without a turn go row by row; everything else is sampled pixel by
    // pixel. Both take the pixel under the centre, so the choice affects speed rather than
    // placement.
    if (angle == 0 && std::abs(xscale) == 1 && std::abs(yscale) == 1)
        blit_unit(t, src, X, Y, xscale > 0 ? 1 : -1, yscale > 0 ? 1 : -1, map, level);
    else
        blit_general(t, src, X, Y, xscale, yscale, angle, map, level);
}

namespace {

using raster::blit;

Source frame_source(const SpriteData& data, double image)
{
    // Frames are stored without gaps, so the stride is the width. The origin is left at 0, the
    // top-left corner; callers that want the sprite's own origin set it afterwards.
    return {data.frame(data.frame_index(image)), data.width, data.height, data.width, 0, 0};
}

void recolour_rows(const InkMap& ink_map, int x0, int y0, int x1, int y1, const Image* mask, int mask_x, int mask_y)
{
    raster::Target t = raster::target();
    if (!t.image) return;
    Image& dst = *t.image;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, dst.width), y1 = std::min(y1, dst.height);
    if (mask) {
        // The mask's box is cut against the target's before any pointer is formed, so the row and
        // column offsets into the mask further down cannot be negative.
        x0 = std::max(x0, mask_x), y0 = std::max(y0, mask_y);
        x1 = std::min(x1, mask_x + mask->width), y1 = std::min(y1, mask_y + mask->height);
    }
    if (x0 >= x1 || y0 >= y1) return;
    raster::Rows job;
    job.d = dst.row(y0) + x0, job.d_stride = dst.width;
    // Source and destination are the same pixels: each one is looked up by the ink it holds now
    // and written back through the map.
    job.s = job.d, job.s_stride = dst.width;
    job.n = x1 - x0, job.rows = y1 - y0;
    if (mask) {
        job.mask = mask->row(y0 - mask_y) + (x0 - mask_x), job.mask_stride = mask->width;
    } else {
        // Whole rows lie end to end.
        if (job.n == dst.width) job.n *= job.rows, job.rows = 1;
        for (int r = 0; r < job.rows; ++r) raster::recolour_in_place(job.d + r * job.d_stride, job.n, to_map(ink_map));
        return;
    }
    raster::blend_rows(job, to_map(ink_map));
}

} // namespace

InkMap blend_map(Colour blend)
{
    // A tiny cache: a frame uses a handful of blend colours.
    static std::array<std::pair<Colour, InkMap>, 8> cache{};
    static std::array<bool, 8> filled{};
    // The multiplication spreads similar colours over the table and the top three bits of the
    // 32-bit product pick one of 8 slots. Two blends that share a slot simply replace each other,
    // which costs time but does not change the result.
    std::size_t slot = (blend * 2654435761u) >> 29 & 7;
    // The filled flag is needed because an unused slot has 0 as its key, and would otherwise pass
    // for a stored result when blend is 0.
    if (filled[slot] && cache[slot].first == blend) return cache[slot].second;
    InkMap map;
    for (int i = 0; i < 16; ++i) {
        Colour c = palette_colours[i];
        // Channels multiply as fractions of 255, rounded down: 200 under a blend of 128 gives 200
        // * 128 / 255 = 100. The nearest ink is sought only after all three are done.
        map[i] = nearest_ink(make_colour(colour_red(c) * colour_red(blend) / 255,
                                         colour_green(c) * colour_green(blend) / 255,
                                         colour_blue(c) * colour_blue(blend) / 255));
    }
    cache[slot] = {blend, map};
    filled[slot] = true;
    return map;
}

namespace {

/// Whether a sprite at (x, y) lies surely outside the picture drawn to, whatever its frame, scales and angle: most
/// of a room's figures are off screen, and need no colour map made for them.
bool surely_outside(const SpriteData& data, double x, double y, double xscale, double yscale)
{
    // Position and size are all that is needed here; blit asks for target() itself before it
    // writes.
    const raster::Target t = raster::where();
    if (!t.image) return false; // said by the blit
    const double reach_x = std::max(std::abs(double(data.origin_x)), std::abs(double(data.width - data.origin_x)));
    const double reach_y = std::max(std::abs(double(data.origin_y)), std::abs(double(data.height - data.origin_y)));
    // After any turn a corner is at most reach_x + reach_y from the origin, times the larger
    // scale; the 2 covers rounding. A 16 x 16 sprite with its origin at (8, 8) and scale 1 has a
    // reach of 18, so it is skipped at X = -19 but not at X = -18. A NaN fails all the comparisons
    // and goes on to blit, which rejects it.
    const double reach = (reach_x + reach_y) * std::max(std::abs(xscale), std::abs(yscale)) + 2;
    const double X = x - t.dx, Y = y - t.dy;
    return X + reach < 0 || Y + reach < 0 || X - reach > t.image->width || Y - reach > t.image->height;
}

} // namespace

void draw_sprite(Sprite sprite, double image, double x, double y, const Look& look)
{
    const SpriteData* data = sprite_data(sprite);
    Map map;
    int level = 0;
    // Done before prepare, so a sprite out of sight costs no palette or blend map.
    if (!data || surely_outside(*data, x, y, look.xscale, look.yscale)) return;
    // The closure calls this same function again later with its own copies of the arguments, the
    // look included although it came in by reference. An invisible sprite is not queued at all.
    if (raster::deferring()) {
        if (raster::dither_level(look.alpha) > 0) raster::defer([=] { draw_sprite(sprite, image, x, y, look); });
        return;
    }
    if (!prepare(look, map, level)) return;
    Source src = frame_source(*data, image);
    src.origin_x = data->origin_x, src.origin_y = data->origin_y;
    blit(src, x, y, look.xscale, look.yscale, look.angle, map, level);
}

void draw_sprite_plain(Sprite sprite, int image, double x, double y, Ink flat, double alpha)
{
    const SpriteData* data = sprite_data(sprite);
    const int level = raster::dither_level(alpha);
    if (!data || level == 0) return;
    if (raster::deferring()) return raster::defer([=] { draw_sprite_plain(sprite, image, x, y, flat, alpha); });
    const raster::Target t = raster::target();
    Source src = frame_source(*data, image);
    if (!t.image || !src.pixels || src.width <= 0 || src.height <= 0 || !std::isfinite(x) || !std::isfinite(y)) return;
    src.origin_x = data->origin_x, src.origin_y = data->origin_y;
    Map map;
    // Here `clear` means the frame's own inks, unlike a look whose flat paint is `clear`, which
    // erases.
    if (flat != clear)
        map.fill(flat);
    else
        map = to_map(identity_map());
    blit_unit(t, src, x - t.dx, y - t.dy, 1, 1, map, level);
}

void draw_sprites_plain(Sprite sprite, int image, const float* xs, const float* ys, std::size_t n, double ox, double oy,
                        Ink flat, double alpha)
{
    const SpriteData* data = sprite_data(sprite);
    const int level = raster::dither_level(alpha);
    if (!data || level == 0 || n == 0) return;
    if (raster::deferring()) {
        // The caller's arrays may have changed or gone by the time the closure runs, so it
        // captures the pointers that keep() returned rather than xs and ys.
        raster::OwedDrawing& owed = raster::owed();
        const float *kept_xs = owed.keep(xs, n), *kept_ys = owed.keep(ys, n);
        return raster::defer([=] { draw_sprites_plain(sprite, image, kept_xs, kept_ys, n, ox, oy, flat, alpha); });
    }
    const raster::Target t = raster::target();
    const Source src = frame_source(*data, image);
    if (!t.image || !src.pixels || src.width <= 0 || src.height <= 0) return;
    // The frame's drawn pixels, found once: where each lies in the frame and the ink it leaves.
    Image& dst = *t.image;
    // One visible pixel of the frame. In a picture 320 wide, the dot at u = 3, v = 2 has at = 2 *
    // 320 + 3 = 643. That offset depends on the target's width, so the list is rebuilt on every
    // call and only its memory is reused.
    struct Dot {
        int u, v;
        Ink ink;
        std::ptrdiff_t at; // v rows and u columns on in the picture
    };
    static std::vector<Dot> dots;
    dots.clear();
    for (int v = 0; v < src.height; ++v)
        for (int u = 0; u < src.width; ++u)
            if (const Ink s = src.pixels[v * src.stride + u]; s <= 15)
                dots.push_back({u, v, flat != clear ? flat : s, std::ptrdiff_t(v) * dst.width + u});
    Ink* const pixels = dst.pixels.data();
    // Where a frame's corner may stand for the whole frame to lie inside the picture.
    const int inside_right = dst.width - src.width, inside_bottom = dst.height - src.height;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = double(xs[i]) + ox, y = double(ys[i]) + oy;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        // As blit_unit places a frame: frame pixel (u, v) lands on (u - cx, v - cy).
        const int cx = raster::to_pixel(0.5 - (x - t.dx) + data->origin_x);
        const int cy = raster::to_pixel(0.5 - (y - t.dy) + data->origin_y);
        // With a picture 320 wide and a frame 8 wide, inside_right is 312: a corner at column 312
        // still fits, filling columns 312 to 319. A frame larger than the picture makes the limit
        // negative, so it cannot take this path, which writes without any bounds check.
        if (level >= 16 && cx <= 0 && cy <= 0 && -cx <= inside_right && -cy <= inside_bottom) {
            // The whole frame lies inside the picture, undithered: every dot lands.
            Ink* const corner = pixels + std::ptrdiff_t(-cy) * dst.width - cx;
            for (const Dot& d : dots) corner[d.at] = d.ink;
            continue;
        }
        // The frame misses the picture altogether, so its dots need not be tried one by one.
        if (cx >= src.width || cy >= src.height || -cx >= dst.width || -cy >= dst.height) continue;
        for (const Dot& d : dots) {
            const int px = d.u - cx, py = d.v - cy;
            if (px < 0 || py < 0 || px >= dst.width || py >= dst.height) continue;
            // Asked for the target pixel, as in the other drawing paths, so overlapping particles
            // of one alpha share the same pattern.
            if (level < 16 && !raster::dithered_in(level, px, py)) continue;
            dst.row(py)[px] = d.ink;
        }
    }
}

void draw_sprite_part(Sprite sprite, double image, int left, int top, int width, int height, double x, double y,
                      const Look& look)
{
    const SpriteData* data = sprite_data(sprite);
    Map map;
    int level = 0;
    if (!data || !prepare(look, map, level)) return;
    if (raster::deferring())
        return raster::defer([=] { draw_sprite_part(sprite, image, left, top, width, height, x, y, look); });
    // A part reaching past the frame draws what lies inside, where it would have been.
    int l = std::clamp(left, 0, data->width), t = std::clamp(top, 0, data->height);
    // A negative width or height counts as 0, which leaves an empty part, and the check below
    // returns.
    int r = std::clamp(left + std::max(width, 0), 0, data->width);
    int b = std::clamp(top + std::max(height, 0), 0, data->height);
    if (r <= l || b <= t) return;
    Source src = frame_source(*data, image);
    // The pixels start at the part's corner while the stride stays the full frame width, so the
    // following rows still line up.
    src.pixels += static_cast<std::size_t>(t) * data->width + l;
    src.width = r - l, src.height = b - t;
    // Keeps a clipped part in place: with left = -3, l is 0 and the origin becomes -3, so the
    // visible pixels start 3 columns (times the scale) to the right of x.
    src.origin_x = left - l, src.origin_y = top - t;
    blit(src, x, y, look.xscale, look.yscale, look.angle, map, level);
}

void draw_sprite_stretched(Sprite sprite, double image, double x, double y, double width, double height,
                           const Look& look)
{
    const SpriteData* data = sprite_data(sprite);
    Map map;
    int level = 0;
    if (!data || !prepare(look, map, level)) return;
    if (raster::deferring())
        return raster::defer([=] { draw_sprite_stretched(sprite, image, x, y, width, height, look); });
    // The size becomes a scale: 48 pixels from a frame 16 wide is 3. A width of 0 gives scale 0,
    // which blit ignores, and a negative one mirrors the frame to the left of x. The look's angle
    // is not used.
    blit(frame_source(*data, image), x, y, width / data->width, height / data->height, 0, map, level);
}

void draw_tile(Sprite tileset, int tile, double x, double y, const Look& look)
{
    const SpriteData* data = sprite_data(tileset);
    Map map;
    int level = 0;
    if (!data || !prepare(look, map, level)) return;
    if (raster::deferring()) return raster::defer([=] { draw_tile(tileset, tile, x, y, look); });
    blit(frame_source(*data, tile), x, y, look.xscale, look.yscale, look.angle, map, level);
}

void draw_tiles(Sprite tileset, std::span<const int> cells, int columns, double x, double y)
{
    const SpriteData* data = sprite_data(tileset);
    raster::Target t = raster::where();
    if (!data || !t.image || columns <= 0 || !std::isfinite(x) || !std::isfinite(y)) return;
    const Map map = to_map(identity_map());
    const int tw = data->width, th = data->height;
    // Rounded up, so a short last row counts: 10 cells in 4 columns make 3 rows, the last holding
    // 2 cells.
    const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
    // Only the cells that can touch the target.
    double left = x - t.dx, top = y - t.dy;
    // For tiles 16 wide with left = -32 in a picture 320 wide, c0 = 2 - 1 = 1 and c1 = 352 / 16 +
    // 1 = 23, at most `columns`. The spare column on either side covers rounding and is clipped by
    // blit_unit.
    int c0 = std::max(raster::to_pixel(-left / tw) - 1, 0),
        c1 = std::min(raster::to_pixel((t.image->width - left) / tw) + 1, columns);
    int r0 = std::max(raster::to_pixel(-top / th) - 1, 0),
        r1 = std::min(raster::to_pixel((t.image->height - top) / th) + 1, rows);
    if (raster::deferring()) {
        // The cells in sight as they are now: the layer may change before the picture is drawn.
        if (c0 >= c1 || r0 >= r1) return;
        static std::vector<int> seen;
        seen.clear();
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c) {
                const std::size_t i = static_cast<std::size_t>(r) * columns + c;
                // Places past the end of a short last row become -1, an empty cell, so the kept
                // grid is a full rectangle.
                seen.push_back(i < cells.size() ? cells[i] : -1);
            }
        const int* kept = raster::owed().keep(seen.data(), seen.size());
        // The kept grid has only c1 - c0 columns, so the replayed call gets that count and a
        // corner moved by the c0 columns and r0 rows left out.
        return raster::defer([=, n = seen.size(), columns = c1 - c0] {
            draw_tiles(tileset, std::span<const int>(kept, n), columns, x + c0 * tw, y + r0 * th);
        });
    }
    t = raster::target();
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            std::size_t i = static_cast<std::size_t>(r) * columns + c;
            if (i >= cells.size() || cells[i] < 0) continue;
            blit_unit(t, frame_source(*data, cells[i]), left + c * tw, top + r * th, 1, 1, map, 16);
        }
}

void draw_background(Sprite sprite, double image, double x, double y, bool repeat_x, bool repeat_y, const Look& look)
{
    const SpriteData* data = sprite_data(sprite);
    raster::Target t = raster::where();
    Map map;
    int level = 0;
    if (!data || !t.image || !prepare(look, map, level) || !std::isfinite(x) || !std::isfinite(y)) return;
    if (raster::deferring())
        return raster::defer([=] { draw_background(sprite, image, x, y, repeat_x, repeat_y, look); });
    double step_x = data->width * std::abs(look.xscale), step_y = data->height * std::abs(look.yscale);
    // Below one pixel per step the repeat counts would explode, and a step of 0 would divide by
    // zero. Written with a negation so that NaN is refused too.
    if (!(step_x >= 1) || !(step_y >= 1)) return;
    // Start one step before the target's top-left corner and repeat past its far edge.
    double x0 = x - t.dx, y0 = y - t.dy;
    int nx = 1, ny = 1;
    if (repeat_x) {
        // Moves x0 to above -step_x and at most 0. With a step of 64, x0 = 100 becomes 100 - 2 *
        // 64 = -28, and a target 320 wide then needs ceil(348 / 64) = 6 copies. The rows below
        // work alike.
        x0 -= std::ceil(x0 / step_x) * step_x;
        nx = static_cast<int>(std::ceil((t.image->width - x0) / step_x));
    }
    if (repeat_y) {
        y0 -= std::ceil(y0 / step_y) * step_y;
        ny = static_cast<int>(std::ceil((t.image->height - y0) / step_y));
    }
    Source src = frame_source(*data, image);
    // Mirrored repeats turn about each tile's own corner.
    double flip_x = look.xscale < 0 ? step_x : 0, flip_y = look.yscale < 0 ? step_y : 0;
    // With the origin at the corner a mirrored frame extends to the left or upwards, so flip_x and
    // flip_y move it one step back into its own cell. x0 and y0 are relative to the picture, and
    // t.dx and t.dy are added because blit subtracts them again.
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            blit(src, x0 + i * step_x + flip_x + t.dx, y0 + j * step_y + flip_y + t.dy, look.xscale, look.yscale, 0,
                 map, level);
}

namespace {

void draw_image(const Image& image, double x, double y, const Look& look)
{
    Map map;
    int level = 0;
    if (!prepare(look, map, level)) return;
    blit({image.pixels.data(), image.width, image.height, image.width, 0, 0}, x, y, look.xscale, look.yscale,
         look.angle, map, level);
}

void recolour_under(const InkMap& map, const Image& mask, double x, double y)
{
    raster::Target t = raster::target();
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The same top-left pixel as drawing the surface there: the first pixel whose centre it covers.
    recolour_rows(map, 0, 0, 1 << 30, 1 << 30, &mask, -raster::to_pixel(0.5 - (x - t.dx)),
                  -raster::to_pixel(0.5 - (y - t.dy)));
}

} // namespace

void draw_surface(Surface surface, double x, double y, const Look& look)
{
    if (raster::deferring()) {
        // The closure takes over the shared image itself instead of looking the surface up when it
        // runs; without an image nothing is queued.
        if (auto image = raster::shared_surface(surface))
            raster::defer([=, image = std::move(image)] { draw_image(*image, x, y, look); });
        return;
    }
    if (const Image* image = surface_image(surface)) draw_image(*image, x, y, look);
}

void recolour(const InkMap& map)
{
    if (raster::deferring()) return raster::defer([=] { recolour(map); });
    recolour_rows(map, 0, 0, 1 << 30, 1 << 30, nullptr, 0, 0);
}
void recolour(PaletteRow row) { recolour(palette_map(row)); }

void recolour(const InkMap& map, double x1, double y1, double x2, double y2)
{
    if (raster::deferring()) return raster::defer([=] { recolour(map, x1, y1, x2, y2); });
    raster::Target t = raster::target();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // The corners may come in either order, and the 1 is added because both are included while
    // recolour_rows stops before its end: from 10 to 12 gives l = 10 and r = 13, three columns.
    int l = raster::to_pixel(std::min(x1, x2) - t.dx), r = raster::to_pixel(std::max(x1, x2) - t.dx) + 1;
    int top = raster::to_pixel(std::min(y1, y2) - t.dy), b = raster::to_pixel(std::max(y1, y2) - t.dy) + 1;
    recolour_rows(map, l, top, r, b, nullptr, 0, 0);
}

void recolour(const InkMap& map, Surface mask, double x, double y)
{
    if (raster::deferring()) {
        if (auto image = raster::shared_surface(mask))
            raster::defer([=, image = std::move(image)] { recolour_under(map, *image, x, y); });
        return;
    }
    if (const Image* image = surface_image(mask)) recolour_under(map, *image, x, y);
}

} // namespace rt
