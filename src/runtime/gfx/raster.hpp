// Inside the renderer: the current target and the row kernels that every drawing call ends in.
#pragma once
#include "runtime/gfx/owed.hpp"
#include "runtime/gfx/picture.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace rt::raster {

/// In an ink map, "leave the target as it is" (`clear` in a map means: write clear).
constexpr Ink skip = 254;
using Map = std::array<Ink, 16>;

struct Target {
    Image* image = nullptr; // nullptr: drawing goes nowhere
    double dx = 0, dy = 0;  // subtracted from drawing coordinates
};
/// The image to draw into now. For the picture, the drawing it owes is done first.
Target target();
/// Where drawing lands, for its size and offset only: the picture may still owe drawing.
Target where();

/// Whether a drawing call made now goes into the picture, to be kept as owed drawing rather than done.
bool deferring();
/// Whether owed drawing is being done (a call made now is drawn, and is not a new one of the game's).
bool paying();
/// The picture's owed drawing.
OwedDrawing& owed();
/// Keeps a drawing call for the picture, under the offset in force now; it runs with `target()` the picture.
template <class F> void defer(F&& call)
{
    const Target t = where();
    owed().add(std::forward<F>(call), t.dx, t.dy);
}
/// A surface's pixels, shared: they stay as they are now whatever is later drawn into the surface.
std::shared_ptr<const Image> shared_surface(Surface s);

/// Alpha as a count of the 16 cells of the ordered 4 x 4 dither that are drawn.
inline int dither_level(double alpha)
{
    if (!(alpha > 0)) return 0;
    if (alpha >= 1) return 16;
    return static_cast<int>(std::lround(alpha * 16));
}

/// The drawn cells of a row of the dither, for 16 pixels from x0 on (1 drawn, 0 not).
void dither_row(std::uint8_t out[16], int level, int x0, int y);
inline bool dithered_in(int level, int x, int y)
{
    constexpr std::uint8_t bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return bayer[y & 3][x & 3] < level;
}

/// For each i < n: v = map[s[i]]; unless s[i] is clear, v is `skip`, dither[i % 16] is 0 or mask[i] is clear,
/// d[i] = v. `dither` and `mask` may be null; d and s may be the same row.
void blend_row(Ink* d, const Ink* s, int n, const Map& map, const std::uint8_t* dither, const Ink* mask);

/// Pixels to draw from: a rectangle of some image, and the point of it that lands on the drawing position.
struct Source {
    const Ink* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
    double origin_x = 0, origin_y = 0;
};
/// Draws a source into the current target at (x, y), scaled and rotated (degrees counter-clockwise) about its origin.
void blit(const Source& src, double x, double y, double xscale, double yscale, double angle, const Map& map, int level);

/// A block of rows for `blend_rows`: n pixels wide, `rows` high, the target's top-left pixel at (x0, y0) for the
/// dither. With xdir -1 each source row is read leftwards from s (mirrored drawing).
struct Rows {
    Ink* d = nullptr;
    std::ptrdiff_t d_stride = 0;
    const Ink* s = nullptr;
    std::ptrdiff_t s_stride = 0;
    int n = 0, rows = 0, xdir = 1;
    int level = 16, x0 = 0, y0 = 0;
    const Ink* mask = nullptr; // optional: where it is clear, nothing is drawn
    std::ptrdiff_t mask_stride = 0;
};
/// blend_row over a block, with the dither of each target row.
void blend_rows(const Rows& job, const Map& map);

/// Every pixel of the row but clear ones through the map.
void recolour_in_place(Ink* d, int n, const Map& map);

/// Fills pixels x0..x1-1 of row y, dithered at the level; the span is clipped to the image.
void fill_span(Image& image, int y, int x0, int x1, Ink ink, int level);

/// Doubles to pixel numbers without overflow: far values are clamped well outside any image.
inline int to_pixel(double v)
{
    if (!(v > -1e8)) return -100000000;
    if (!(v < 1e8)) return 100000000;
    // floor without the library call: in this range the cast truncates exactly, and one step down mends a negative.
    const int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}

} // namespace rt::raster
