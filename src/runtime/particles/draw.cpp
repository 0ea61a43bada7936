// Drawing a system: sprite particles go to the canvas whole; shapes are rasterised here, pixel by pixel, with
// opacity and colour changes as ordered dithers so that they hold to the 16 inks.
#include "runtime/particles/store.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace particle_store {
namespace {

constexpr std::uint8_t bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// The colour dither reads the same matrix with its bits reversed: opacity keeps pixels by the high bits and
// colour picks by the low ones, so a half-faded particle half-way between two inks still shows both.
constexpr std::uint8_t reversed(std::uint8_t v) { return (v & 1) << 3 | (v & 2) << 1 | (v & 4) >> 1 | (v & 8) >> 3; }

// Far away or not a number: a place no picture has.
int floor_int(double v)
{
    if (!(v > -1e9 && v < 1e9)) return -(1 << 30);
    int i = static_cast<int>(v);
    return i - (v < i);
}

// Where a particle is in its life, 0 at birth and 1 on its last drawn step.
float life_fraction(int age, int life) { return life > 1 ? std::min(1.0f, float(age) / float(life - 1)) : 0.0f; }

// A value over life from one, two or three keys spread evenly; `index` and `mix` say between which keys.
void keys_at(float t, int count, int& index, float& mix)
{
    if (count <= 1) {
        index = 0, mix = 0;
        return;
    }
    float f = t * float(count - 1);
    index = std::min(count - 2, static_cast<int>(f));
    mix = f - float(index);
}

struct Plotter {
    ParticleCanvas& canvas;
    Ink ink, next_ink;
    int mix16, alpha16; // out of 16: how much of `next_ink`, how opaque

    void plot(int x, int y) const
    {
        if (bayer[y & 3][x & 3] >= alpha16) return;
        canvas.put_pixel(x, y, reversed(bayer[y & 3][x & 3]) < mix16 ? next_ink : ink);
    }
    void line(double x0, double y0, double x1, double y1) const
    {
        int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
        for (int k = 0; k <= steps; ++k) {
            double f = double(k) / steps;
            plot(floor_int(x0 + (x1 - x0) * f), floor_int(y0 + (y1 - y0) * f));
        }
    }
};

void draw_shape(const Plotter& p, ParticleShape shape, double x, double y, double scale, double angle)
{
    scale = std::abs(scale);
    int cx = floor_int(x), cy = floor_int(y);
    switch (shape) {
    case ParticleShape::pixel:
    case ParticleShape::square: {
        int side = std::max(1, static_cast<int>(std::lround((shape == ParticleShape::pixel ? 1 : 5) * scale)));
        int x0 = cx - (side - 1) / 2, y0 = cy - (side - 1) / 2;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) p.plot(x0 + i, y0 + j);
        return;
    }
    case ParticleShape::disk:
    case ParticleShape::ring: {
        double r = 2.5 * scale, outer = r * r, inner = shape == ParticleShape::ring ? (r - 1) * (r - 1) : -1;
        if (r < 1 && shape == ParticleShape::ring) inner = -1;
        int reach = static_cast<int>(r);
        for (int j = -reach; j <= reach; ++j)
            for (int i = -reach; i <= reach; ++i) {
                double d = double(i) * i + double(j) * j;
                if (d <= outer && d > inner) p.plot(cx + i, cy + j);
            }
        return;
    }
    case ParticleShape::line:
    case ParticleShape::plus: {
        double a = angle * std::numbers::pi / 180, h = 2.5 * scale;
        double dx = std::cos(a) * h, dy = -std::sin(a) * h;
        double px = cx + 0.5, py = cy + 0.5;
        p.line(px - dx, py - dy, px + dx, py + dy);
        if (shape == ParticleShape::plus) p.line(px + dy, py - dx, px - dy, py + dx);
        return;
    }
    }
}

int frame_of(Traits& t, std::uint16_t frame0, int age, int life, float lived, ParticleCanvas& canvas)
{
    const ParticleTraits& v = t.values;
    if (!v.animate && !v.random_frame) return 0;
    Store& st = store();
    if (t.frames_stamp != st.draw_serial)
        t.frames = std::max(1, canvas.sprite_frames(v.sprite)), t.frames_stamp = st.draw_serial;
    int n = t.frames;
    int start = static_cast<int>((std::uint32_t(frame0) * std::uint32_t(n)) >> 16);
    if (!v.animate) return start;
    int run = v.stretch ? std::min(n - 1, static_cast<int>(lived * float(n))) : age;
    return (start + run) % n;
}

/// Every particle of the type is drawn alike but for its place (and its own scale and turn): a sprite's first
/// frame, with one ink and one opacity for its whole life.
bool looks_alike(const Traits& t)
{
    const ParticleTraits& v = t.values;
    return v.sprite.id() >= 0 && !v.animate && !v.random_frame && v.alpha_count <= 1 && v.ink_count <= 1 &&
           !t.any_wiggle && !v.orient_relative;
}

} // namespace
} // namespace particle_store

using namespace particle_store;

void set_particle_canvas(ParticleCanvas* canvas) { store().canvas = canvas; }

void particles_draw(PartSystem s)
{
    if (ParticleCanvas* canvas = store().canvas) particles_draw(s, *canvas);
}

void particles_draw(PartSystem s, ParticleCanvas& canvas)
{
    System* sys = find(s);
    if (!sys || !sys->visible) return;
    Store& st = store();
    ++st.draw_serial;
    const Pool& p = sys->pool;
    const double ox = sys->offset_x, oy = sys->offset_y;
    const std::uint32_t* traits = p.traits.data();
    const std::int32_t *ages = p.age.data(), *lives = p.life.data();
    std::uint32_t last = ~0u;
    Traits* tp = nullptr;
    for (std::size_t i = 0; i < p.n; ++i) {
        if (traits[i] != last) last = traits[i], tp = st.traits[last].get();
        Traits& t = *tp;
        const ParticleTraits& v = t.values;
        if (looks_alike(t) && p.scale[i] == 1 && p.angle[i] == 0) {
            // A run of particles of one type that look the same wherever they are: drawn in one call.
            std::size_t end = i + 1;
            while (end < p.n && traits[end] == last && p.scale[end] == 1 && p.angle[end] == 0) ++end;
            if (v.alphas[0] > 0)
                canvas.draw_sprites(v.sprite, 0, p.x.data() + i, p.y.data() + i, end - i, ox, oy, v.inks[0],
                                    std::min(1.0f, v.alphas[0]));
            i = end - 1;
            continue;
        }
        int age = ages[i];
        float lived = life_fraction(age, lives[i]);

        int key;
        float mix;
        keys_at(lived, v.alpha_count, key, mix);
        float alpha = v.alpha_count > 1 ? v.alphas[key] + (v.alphas[key + 1] - v.alphas[key]) * mix : v.alphas[0];
        if (!(alpha > 0)) continue;
        keys_at(lived, v.ink_count, key, mix);
        Ink ink = v.inks[key], next_ink = v.ink_count > 1 ? v.inks[key + 1] : ink;

        double scale = p.scale[i], angle = p.angle[i];
        if (t.any_wiggle) {
            float w = wave[(age + p.phase[i]) & (wiggle_period - 1)];
            scale += v.size_wiggle * w, angle += v.orient_wiggle * w;
        }
        if (v.orient_relative) angle += std::atan2(-double(p.hy[i]), double(p.hx[i])) * 180 / std::numbers::pi;
        double x = double(p.x[i]) + ox, y = double(p.y[i]) + oy;

        if (v.sprite.id() >= 0) {
            int frame = frame_of(t, p.frame0[i], age, p.life[i], lived, canvas);
            canvas.draw_sprite(v.sprite, frame, x, y, scale, angle, mix < 0.5f ? ink : next_ink, std::min(1.0f, alpha));
            continue;
        }
        if (scale == 0) continue;
        if (ink == clear) ink = ega::white;
        if (next_ink == clear) next_ink = ink;
        if (v.shape == ParticleShape::pixel && scale < 1.5 && scale > -1.5) { // the common spark, without ceremony
            int px = floor_int(x), py = floor_int(y), b = bayer[py & 3][px & 3];
            if (b < static_cast<int>(std::min(1.0f, alpha) * 16 + 0.5f))
                canvas.put_pixel(px, py, reversed(static_cast<std::uint8_t>(b)) < mix * 16 + 0.5f ? next_ink : ink);
            continue;
        }
        Plotter plotter{canvas, ink, next_ink, static_cast<int>(mix * 16 + 0.5f),
                        static_cast<int>(std::min(1.0f, alpha) * 16 + 0.5f)};
        draw_shape(plotter, v.shape, x, y, scale, angle);
    }
}

} // namespace rt
