// Points, lines, rectangles, circles and triangles in one ink.
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/raster.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// NaN and infinities have no pixel, so the drawing functions test for them before any coordinate
// is turned into a whole number.
bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

/// The first pixel whose centre lies at or after v.
int first_from(double v) { return -raster::to_pixel(0.5 - v); }

void plot(Image& image, int x, int y, Ink ink, int level)
{
    // The bounds test comes first, so callers may pass pixels outside the image, as thin_line does
    // in its margin, and the row is never indexed out of range.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || !raster::dithered_in(level, x, y)) return;
    image.row(y)[x] = ink;
}

/// A convex polygon in target coordinates: the pixels whose centres it covers.
void fill_convex(Image& image, const double* xs, const double* ys, int n, Ink ink, int level)
{
    double top = *std::min_element(ys, ys + n), bottom = *std::max_element(ys, ys + n);
    // Rows run from the first centre at or after top up to, but not including, the first at or
    // after bottom: from 1 to 3 that is rows 1 and 2.
    int py0 = std::max(first_from(top), 0), py1 = std::min(first_from(bottom), image.height);
    for (int py = py0; py < py1; ++py) {
        double yc = py + 0.5, lo = 1e300, hi = -1e300;
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            double ya = ys[i], yb = ys[j];
            // An edge owns its upper end but not its lower one, whichever way it runs. A side
            // corner shared by two edges thus counts once, and a level edge never matches, which
            // keeps the divisor yb - ya from being zero.
            if ((ya <= yc && yc < yb) || (yb <= yc && yc < ya)) {
                double x = xs[i] + (yc - ya) * (xs[j] - xs[i]) / (yb - ya);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
        // Without a crossing lo stays above hi and the row is skipped. The right end is exclusive,
        // so a pixel centre exactly on the right edge stays out.
        if (lo <= hi) raster::fill_span(image, py, first_from(lo), first_from(hi), ink, level);
    }
}

/// A one-pixel line from pixel to pixel, both ends included, clipped first so that its length stays bounded.
void thin_line(Image& image, double x1, double y1, double x2, double y2, Ink ink, int level)
{
    // Liang-Barsky against the target and a margin.
    const double lo_x = -2, lo_y = -2, hi_x = image.width + 2, hi_y = image.height + 2;
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    // Cuts the kept part t0 to t1 at one border: p < 0 means the line runs inwards and may raise
    // t0, p > 0 that it runs outwards and may lower t1. From x1 = -12 with dx = 20 against lo_x =
    // -2, p is -20 and q is -10, so t0 becomes 0.5 and the line starts at x = -2.
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!clip(-dx, x1 - lo_x) || !clip(dx, hi_x - x1) || !clip(-dy, y1 - lo_y) || !clip(dy, hi_y - y1)) return;
    int ax = raster::to_pixel(x1 + t0 * dx), ay = raster::to_pixel(y1 + t0 * dy);
    int bx = raster::to_pixel(x1 + t1 * dx), by = raster::to_pixel(y1 + t1 * dy);
    int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    // Bresenham's error term, with ey kept negative. From (0, 0) to (2, 1), ex = 2, ey = -1 and
    // err = 1, which plots (0, 0), (1, 1) and (2, 1).
    int ex = std::abs(bx - ax), ey = -std::abs(by - ay), err = ex + ey;
    for (;;) {
        plot(image, ax, ay, ink, level);
        if (ax == bx && ay == by) break;
        int e2 = 2 * err;
        // Both tests use the e2 taken before either step, so one pass can move diagonally.
        if (e2 >= ey) err += ey, ax += sx;
        if (e2 <= ex) err += ex, ay += sy;
    }
}

} // namespace

void draw_point(double x, double y, Paint paint, double alpha)
{
    // The arguments are copied before the target's offset is subtracted; the repeated call
    // subtracts it itself, and doing so here as well would shift the point twice.
    if (raster::deferring()) return raster::defer([=] { draw_point(x, y, paint, alpha); });
    raster::Target t = raster::target();
    if (!t.image || !finite({x, y})) return;
    plot(*t.image, raster::to_pixel(x - t.dx), raster::to_pixel(y - t.dy), paint.ink, raster::dither_level(alpha));
}

void draw_line(double x1, double y1, double x2, double y2, Paint paint, double width, double alpha)
{
    if (raster::deferring()) return raster::defer([=] { draw_line(x1, y1, x2, y2, paint, width, alpha); });
    raster::Target t = raster::target();
    int level = raster::dither_level(alpha);
    if (!t.image || level == 0 || !finite({x1, y1, x2, y2, width})) return;
    x1 -= t.dx, x2 -= t.dx, y1 -= t.dy, y2 -= t.dy;
    width = std::min(width, 16.0);
    // Zero and negative widths also end here and give a one-pixel line.
    if (width <= 1) return thin_line(*t.image, x1, y1, x2, y2, paint.ink, level);
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy), half = width / 2;
    // A line without length has no direction to divide by; it becomes a square as wide as the
    // line, centred on the point.
    if (length < 1e-9) {
        double xs[4] = {x1 - half, x1 + half, x1 + half, x1 - half},
               ys[4] = {y1 - half, y1 - half, y1 + half, y1 + half};
        return fill_convex(*t.image, xs, ys, 4, paint.ink, level);
    }
    // The line's normal, scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2),
    // so the band reaches from y = -2 to y = 2. The corners below must go round in order, since
    // fill_convex joins neighbours.
    double nx = -dy / length * half, ny = dx / length * half;
    double xs[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx}, ys[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    fill_convex(*t.image, xs, ys, 4, paint.ink, level);
}

void draw_rectangle(double x1, double y1, double x2, double y2, Paint paint, bool outline, double alpha)
{
    if (raster::deferring()) return raster::defer([=] { draw_rectangle(x1, y1, x2, y2, paint, outline, alpha); });
    raster::Target t = raster::target();
    int level = raster::dither_level(alpha);
    if (!t.image || level == 0 || !finite({x1, y1, x2, y2})) return;
    // The corners may come in any order. Both end pixels belong to the rectangle, hence the r + 1
    // in the spans: from 2 to 5 is four columns.
    int l = raster::to_pixel(std::min(x1, x2) - t.dx), r = raster::to_pixel(std::max(x1, x2) - t.dx);
    int top = raster::to_pixel(std::min(y1, y2) - t.dy), b = raster::to_pixel(std::max(y1, y2) - t.dy);
    Image& image = *t.image;
    // An outline at most two pixels wide or high has no interior, so filling it gives the same
    // picture.
    if (!outline || r - l < 2 || b - top < 2) {
        for (int y = std::max(top, 0); y <= std::min(b, image.height - 1); ++y)
            raster::fill_span(image, y, l, r + 1, paint.ink, level);
        return;
    }
    raster::fill_span(image, top, l, r + 1, paint.ink, level);
    raster::fill_span(image, b, l, r + 1, paint.ink, level);
    // The spans above already hold the corners, so the sides start one row in.
    for (int y = std::max(top + 1, 0); y <= std::min(b - 1, image.height - 1); ++y) {
        plot(image, l, y, paint.ink, level);
        plot(image, r, y, paint.ink, level);
    }
}

void draw_circle(double x, double y, double radius, Paint paint, bool outline, double alpha)
{
    if (raster::deferring()) return raster::defer([=] { draw_circle(x, y, radius, paint, outline, alpha); });
    raster::Target t = raster::target();
    int level = raster::dither_level(alpha);
    if (!t.image || level == 0 || !finite({x, y, radius}) || radius <= 0) return;
    Image& image = *t.image;
    double X = x - t.dx, Y = y - t.dy, inner = radius - 1;
    // The extra row admits a centre lying exactly on the lower edge; rows beyond the radius are
    // dropped in the loop.
    int py0 = std::max(first_from(Y - radius), 0), py1 = std::min(first_from(Y + radius) + 1, image.height);
    for (int py = py0; py < py1; ++py) {
        double yc = py + 0.5 - Y;
        if (std::abs(yc) > radius) continue;
        double h = std::sqrt(radius * radius - yc * yc);
        int left = first_from(X - h), right = first_from(X + h + 1e-9); // right is one past the last
        if (outline && inner > 0 && std::abs(yc) < inner) {
            double hi = std::sqrt(inner * inner - yc * yc);
            int inner_left = first_from(X - hi), inner_right = first_from(X + hi + 1e-9);
            // The ring is at least one pixel thick on either side. With radius 3 and X = 3.5, the
            // row through the centre has left = 0, inner_left = 1, inner_right = 6 and right = 7,
            // which inks columns 0 and 6.
            raster::fill_span(image, py, left, std::max(inner_left, left + 1), paint.ink, level);
            raster::fill_span(image, py, std::min(inner_right, right - 1), right, paint.ink, level);
        } else {
            raster::fill_span(image, py, left, right, paint.ink, level);
        }
    }
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, Paint paint, bool outline,
                   double alpha)
{
    // This comes before the deferring test because draw_line defers for itself.
    if (outline) {
        draw_line(x1, y1, x2, y2, paint, 1, alpha);
        draw_line(x2, y2, x3, y3, paint, 1, alpha);
        draw_line(x3, y3, x1, y1, paint, 1, alpha);
        return;
    }
    if (raster::deferring()) return raster::defer([=] { draw_triangle(x1, y1, x2, y2, x3, y3, paint, false, alpha); });
    raster::Target t = raster::target();
    int level = raster::dither_level(alpha);
    if (!t.image || level == 0 || !finite({x1, y1, x2, y2, x3, y3})) return;
    double xs[3] = {x1 - t.dx, x2 - t.dx, x3 - t.dx}, ys[3] = {y1 - t.dy, y2 - t.dy, y3 - t.dy};
    fill_convex(*t.image, xs, ys, 3, paint.ink, level);
}

} // namespace rt
