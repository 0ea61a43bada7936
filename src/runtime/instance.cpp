/*
 * Gives an instance its timers, end of life, motion, depth and collision tests. Motion is held in
 * hspeed and vspeed; speed and direction are worked out from them, with motion_direction_
 * remembering the heading while both are 0. The collision tests share one scheme: shape_of() finds
 * the sprite data, the whole-pixel box rejects what is far off, simple() shapes are settled from
 * that box, and the rest are sampled point by point through local_contains().
 */
#include "runtime/instance.hpp"

#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/render_hooks.hpp"
#include "runtime/world.hpp"

#include <cmath>

namespace rt {

// ---- Timers

Timer& Timer::operator=(int steps)
{
    // Zero or a negative count disarms the timer, which is held as -1.
    if (steps <= 0) {
        left_ = -1;
        return *this;
    }
    left_ = steps;
    armed_at_ = world().step_index();
    return *this;
}

Timer& Timer::operator+=(int steps)
{
    // Adding to a stopped timer does not start it. With 3 left, adding -5 gives -2, which is
    // stored as -1, stopped.
    if (left_ > 0) {
        left_ += steps;
        if (left_ <= 0) left_ = -1;
    }
    return *this;
}

// ---- Life

void Instance::destroy()
{
    // destroying_ is set before the hooks run, so a destroy() call from within one returns here
    // and they run only once. The instance is listed in the graveyard, not freed, as its own
    // method is still running.
    if (!alive_ || destroying_ || destroyed_) return;
    destroying_ = true;
    on_destroy();
    on_clean_up();
    destroyed_ = true;
    world().graveyard_.push_back(this);
}

// ---- Motion

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const
{
    if (hspeed == 0 && vspeed == 0) return motion_direction_;
    return point_direction(0, 0, hspeed, vspeed);
}

void Instance::set_speed(double s)
{
    double d = direction();
    // The heading is saved because s may be 0: after set_speed(0) the components no longer hold
    // it, yet a later set_speed(4) sets off the same way.
    motion_direction_ = d;
    hspeed = lengthdir_x(s, d);
    vspeed = lengthdir_y(s, d);
    // Trigonometry can leave a tiny residue where 0 is meant, and direction() tests for exactly 0.
    if (std::abs(hspeed) < 1e-12) hspeed = 0;
    if (std::abs(vspeed) < 1e-12) vspeed = 0;
}

void Instance::set_direction(double d)
{
    double s = speed();
    motion_direction_ = wrap_degrees(d);
    hspeed = lengthdir_x(s, motion_direction_);
    vspeed = lengthdir_y(s, motion_direction_);
    if (std::abs(hspeed) < 1e-12) hspeed = 0;
    if (std::abs(vspeed) < 1e-12) vspeed = 0;
}

void Instance::motion_set(double d, double s)
{
    // Clearing both components makes direction(), called inside set_speed(), return the heading
    // stored on the next line; otherwise the old motion would decide it.
    hspeed = vspeed = 0;
    motion_direction_ = wrap_degrees(d);
    set_speed(s);
}

void Instance::motion_add(double d, double s)
{
    hspeed += lengthdir_x(s, d);
    vspeed += lengthdir_y(s, d);
    if (hspeed != 0 || vspeed != 0) motion_direction_ = point_direction(0, 0, hspeed, vspeed);
}

// ---- Look, layer and depth

int Instance::frame_count() const
{
    const SpriteData* s = sprite_data(sprite);
    return s ? s->frame_count : 0;
}

void Instance::draw_self() const { render::draw_instance_sprite(*this); }

void Instance::set_layer(Layer l)
{
    if (!world().layer_data(l)) return;
    layer_ = l;
}

double Instance::depth() const
{
    if (const LayerData* l = world().layer_data(layer_)) return l->depth;
    return depth_;
}

void Instance::set_depth(double d)
{
    // depth() prefers the layer's depth, so the layer has to be cleared for depth_ to count.
    layer_ = Layer();
    depth_ = d;
}

// ---- Shape
//
// A shape is the mask sprite's box, ellipse or pixels, placed at (x, y) by the origin, scaled, mirrored by
// negative scales and turned by `angle`. Unturned boxes, the common case, are answered from the box alone.

namespace {

// A mask sprite, if set, takes the place of the drawn one. An empty box gives null, so
// local_contains() can divide by the box's half width and height.
const SpriteData* shape_of(const Instance& i)
{
    const SpriteData* s = sprite_data(i.mask.id() >= 0 ? i.mask : i.sprite);
    return s && s->box_right > s->box_left && s->box_bottom > s->box_top ? s : nullptr;
}

bool simple(const Instance& i, const SpriteData& s) { return s.mask == MaskKind::box && i.angle == 0; }

int edge(double v) { return static_cast<int>(std::floor(v + 0.5)); }

/// A point of the room in the sprite's own pixels.
void to_local(const Instance& i, const SpriteData& s, double px, double py, double& u, double& v)
{
    // Undoes the placement of work_out_box() in reverse order: the turn, then the scale, then the
    // origin. The two rotations must stay inverse to each other.
    double dx = px - i.x, dy = py - i.y;
    if (i.angle != 0) {
        double c = dcos(i.angle), n = dsin(i.angle);
        double lx = c * dx - n * dy, ly = n * dx + c * dy;
        dx = lx, dy = ly;
    }
    u = (i.xscale != 0 ? dx / i.xscale : 0) + s.origin_x;
    v = (i.yscale != 0 ? dy / i.yscale : 0) + s.origin_y;
}

bool local_contains(const Instance& i, const SpriteData& s, double px, double py)
{
    if (i.xscale == 0 || i.yscale == 0) return false;
    double u, v;
    to_local(i, s, px, py, u, v);
    const Box b{s.box_left, s.box_top, s.box_right, s.box_bottom};
    if (u < b.left || u >= b.right || v < b.top || v >= b.bottom) return false;
    switch (s.mask) {
    case MaskKind::box: return true;
    case MaskKind::ellipse: {
        // A box 10 wide and 4 high has radii 5 and 2. A point 4 right of and 1 below the centre
        // gives 0.64 + 0.25 = 0.89, inside.
        double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
        double rx = b.width() / 2.0, ry = b.height() / 2.0;
        double nx = (u - cx) / rx, ny = (v - cy) / ry;
        return nx * nx + ny * ny <= 1.0;
    }
    case MaskKind::precise:
        return s.solid(s.frame_index(i.image), static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
    }
    return false;
}

} // namespace

Box Instance::remember_box() const
{
    const Box b = work_out_box();
    // The box is stored with everything it depends on, the sprite table's version included.
    // Anything more that work_out_box() comes to read has to join this record, or a change in it
    // could go unnoticed.
    box_memo_ = {x, y, xscale, yscale, angle, sprite.id(), mask.id(), detail::sprite_table_version, b};
    return b;
}

Box Instance::work_out_box() const
{
    const SpriteData* s = shape_of(*this);
    if (!s) return {};
    double l = (s->box_left - s->origin_x) * xscale, r = (s->box_right - s->origin_x) * xscale;
    double t = (s->box_top - s->origin_y) * yscale, b = (s->box_bottom - s->origin_y) * yscale;
    // A negative scale swaps the sides: a box from 2 to 10 with origin 4 and xscale -1 gives l = 2
    // and r = -6, reordered to -6 and 2.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    if (angle == 0) return {edge(x + l), edge(y + t), edge(x + r), edge(y + b)};
    double c = dcos(angle), n = dsin(angle);
    double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
    for (int k = 0; k < 4; ++k) {
        double wx = x + c * xs[k] + n * ys[k], wy = y - n * xs[k] + c * ys[k];
        minx = std::min(minx, wx), maxx = std::max(maxx, wx);
        miny = std::min(miny, wy), maxy = std::max(maxy, wy);
    }
    // Rounding outwards makes the box enclose the turned shape, corners of empty space included,
    // so it can rule a hit out but not confirm one.
    return {static_cast<int>(std::floor(minx)), static_cast<int>(std::floor(miny)), static_cast<int>(std::ceil(maxx)),
            static_cast<int>(std::ceil(maxy))};
}

bool Instance::contains_point(double px, double py) const
{
    const SpriteData* s = shape_of(*this);
    if (!s) return false;
    Box b = box();
    if (px < b.left || px >= b.right || py < b.top || py >= b.bottom) return false;
    return simple(*this, *s) || local_contains(*this, *s, px, py);
}

bool Instance::meets_rectangle(double x1, double y1, double x2, double y2) const
{
    const SpriteData* s = shape_of(*this);
    if (!s) return false;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    Box b = box();
    // The rectangle includes both corners; the box excludes its right and bottom.
    if (!(x1 < b.right && x2 >= b.left && y1 < b.bottom && y2 >= b.top)) return false;
    if (simple(*this, *s)) return true;
    int c0 = std::max(b.left, static_cast<int>(std::floor(x1))),
        c1 = std::min(b.right - 1, static_cast<int>(std::floor(x2)));
    int r0 = std::max(b.top, static_cast<int>(std::floor(y1))),
        r1 = std::min(b.bottom - 1, static_cast<int>(std::floor(y2)));
    // The sample is the pixel's centre pulled into the rectangle, so one thinner than a pixel can
    // still hit: with x1 = x2 = 3.2, column 3 is tested at 3.2, not 3.5.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (local_contains(*this, *s, std::clamp(c + 0.5, x1, x2), std::clamp(r + 0.5, y1, y2))) return true;
    return false;
}

bool Instance::meets_line(double x1, double y1, double x2, double y2) const
{
    const SpriteData* s = shape_of(*this);
    if (!s) return false;
    Box b = box();
    if (std::max(x1, x2) < b.left || std::min(x1, x2) >= b.right || std::max(y1, y2) < b.top ||
        std::min(y1, y2) >= b.bottom)
        return false;
    if (simple(*this, *s)) {
        // Clip the segment against the box, right and bottom edges excluded.
        double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
        const double eps = 1e-9;
        // Narrows t0 to t1, the part of the segment within the edges so far. A negative p means
        // entering, a positive one leaving, and 0 parallel, where q tells the side. From x = 0 to
        // 10 against a box from 4 to 8, t0 becomes 0.4 and t1 just under 0.8.
        auto clip = [&](double p, double q) {
            if (p == 0) return q >= 0;
            double t = q / p;
            if (p < 0) {
                if (t > t1) return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0) return false;
                t1 = std::min(t1, t);
            }
            return true;
        };
        return clip(-dx, x1 - b.left) && clip(dx, b.right - eps - x1) && clip(-dy, y1 - b.top) &&
               clip(dy, b.bottom - eps - y1) && t0 <= t1;
    }
    double length = point_distance(x1, y1, x2, y2);
    // Samples lie at most half a pixel apart: a length of 3 gives 6 steps and 7 points. The
    // minimum of 1 keeps a zero-length segment from dividing by zero.
    int samples = std::max(1, static_cast<int>(std::ceil(length * 2)));
    for (int k = 0; k <= samples; ++k) {
        double t = static_cast<double>(k) / samples;
        if (local_contains(*this, *s, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return true;
    }
    return false;
}

bool Instance::meets_circle(double cx, double cy, double r) const
{
    const SpriteData* s = shape_of(*this);
    if (!s) return false;
    Box b = box();
    // Finds the box's point nearest the centre. The 1e-9 keeps the right and bottom edges
    // excluded: a circle of radius 5 centred exactly 5 right of the box misses it.
    double nx = std::clamp(cx, static_cast<double>(b.left), static_cast<double>(b.right) - 1e-9);
    double ny = std::clamp(cy, static_cast<double>(b.top), static_cast<double>(b.bottom) - 1e-9);
    if ((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) > r * r) return false;
    if (simple(*this, *s)) return true;
    int c0 = std::max(b.left, static_cast<int>(std::floor(cx - r))),
        c1 = std::min(b.right - 1, static_cast<int>(std::floor(cx + r)));
    int r0 = std::max(b.top, static_cast<int>(std::floor(cy - r))),
        r1 = std::min(b.bottom - 1, static_cast<int>(std::floor(cy + r)));
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col) {
            double px = col + 0.5, py = row + 0.5;
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r && local_contains(*this, *s, px, py))
                return true;
        }
    return false;
}

bool Instance::overlaps(const Instance& other) const { return overlaps_at(box(), other, other.box()); }

namespace {

/// Whether two shapes whose boxes meet share a pixel, one of them at least not a plain box: pixel by pixel over
/// where the boxes meet. Kept apart from overlaps_at, whose usual answer needs none of this.
[[gnu::noinline]] bool shapes_meet(const Instance& i, const SpriteData& a, bool sa, const Instance& j,
                                   const SpriteData& b, bool sb, const Box& meet)
{
    for (int r = meet.top; r < meet.bottom; ++r)
        for (int c = meet.left; c < meet.right; ++c) {
            // A plain box needs no test of its own, as the area walked already lies within it.
            double px = c + 0.5, py = r + 0.5;
            if ((sa || local_contains(i, a, px, py)) && (sb || local_contains(j, b, px, py))) return true;
        }
    return false;
}

} // namespace

// For anything but two plain boxes, p and q must be the boxes at the instances' present x and y,
// because the sampling places the shapes by those fields.
bool Instance::overlaps_at(const Box& p, const Instance& other, const Box& q) const
{
    // An instance without a shape has an empty box, which meets nothing.
    const Box meet{std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                   std::min(p.bottom, q.bottom)};
    if (meet.empty()) return false;
    const SpriteData* a = shape_of(*this);
    const SpriteData* b = shape_of(other);
    if (!a || !b) return false;
    const bool sa = simple(*this, *a), sb = simple(other, *b);
    return (sa && sb) || shapes_meet(*this, *a, sa, other, *b, sb, meet);
}

Instance* Instance::place(Class c, double px, double py) const { return world().place(*this, c, px, py); }

} // namespace rt
