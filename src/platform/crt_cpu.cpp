/*
 * Draws the tube from a map of output pixels to picture pixels, kept between frames, and from
 * light tables made anew for each frame. The map depends only on the settings and the output size,
 * so draw calls prepare first and a window that stays the same pays for it once. Each frame then
 * tabulates the beams of the 16 colours, blurs the picture into the glow, and joins beam, mask,
 * glow and rim per channel.
 */
#include "platform/crt_cpu.hpp"

#include "platform/crt_look.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr int distances = 32; // steps of the distance between an output row and a picture row's centre
// The output table covers linear light from 0 to 2, so level 1024 is full brightness and the
// levels above it are clamped to 255.
constexpr int out_levels = 2048;
} // namespace

void CpuCrt::prepare(const rt::CrtSettings& s, int width, int height)
{
    if (width == width_ && height == height_ && s == made_for_) return;
    made_for_ = s, width_ = width, height_ = height;
    const auto n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Pixels that the loop skips as outside the glass keep this -1, which draw paints black.
    source_.assign(n, -1);
    distance_.assign(n, 0);
    rim_.assign(n, 0);
    Rect r = crt_screen_rect({width, height}, s);
    const double border = std::max(s.border_width * r.height / 1080.0, 1.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double u = (x + 0.5 - r.x) / r.width * 2 - 1, v = (y + 0.5 - r.y) / r.height * 2 - 1;
            // The bend grows with the square of the other axis: in a corner, where u and v are
            // near 1, a curvature of 0.05 gives 1.05, hence uu = 1.025, which lies outside the
            // glass.
            double cu = u * (1 + s.curvature * v * v), cv = v * (1 + s.curvature * u * u);
            double uu = cu * 0.5 + 0.5, vv = cv * 0.5 + 0.5;
            if (uu < 0 || uu > 1 || vv < 0 || vv > 1) continue;
            // Whole values of row are row centres. At vv = 0 it is -0.5, which floor takes to -1
            // and near back to row 0; at vv = 1 near becomes 216 and the clamp brings it to 215.
            double px = uu * view_width, row = vv * view_height - 0.5;
            int r0 = static_cast<int>(std::floor(row));
            double d = row - r0;
            int near = d < 0.5 ? r0 : r0 + 1;
            int sx = std::clamp(static_cast<int>(px), 0, view_width - 1), sy = std::clamp(near, 0, view_height - 1);
            auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            source_[i] = sy * view_width + sx;
            distance_[i] = static_cast<std::uint8_t>(std::min(std::abs(row - near), 0.999) * 2 * distances);
            // Distance to the closest edge in output pixels; the rim rises smoothly from
            // border_brightness at the edge to full brightness `border` pixels inside.
            double edge = std::min(std::min(uu, 1 - uu) * r.width, std::min(vv, 1 - vv) * r.height);
            double t = std::clamp(edge / border, 0.0, 1.0);
            rim_[i] = static_cast<std::uint8_t>(
                255 * (s.border_brightness + (1 - s.border_brightness) * t * t * (3 - 2 * t)));
        }
}

void CpuCrt::draw(const std::uint8_t* picture, const std::array<std::uint32_t, 16>& colours, const rt::CrtSettings& s,
                  std::uint32_t* out, int width, int height, int pitch)
{
    prepare(s, width, height);
    // The 16 colours in linear light, and each one's beam at every distance; a row's light meets the next row's
    // halfway, so the nearer row's beam with its neighbour's share folded in stands for both.
    float linear[16][3], beam[16][distances][3];
    for (int c = 0; c < 16; ++c)
        for (int ch = 0; ch < 3; ++ch) {
            float v = static_cast<float>(std::pow(((colours[c] >> (16 - 8 * ch)) & 255) / 255.0, s.input_gamma));
            linear[c][ch] = v;
            for (int k = 0; k < distances; ++k) {
                // The middle of step k, in rows: step 16 stands for 16.5 / 64, about 0.258.
                double d = (k + 0.5) / (2 * distances);
                double lines = v * (crt_beam(s, d, v) + crt_beam(s, 1 - d, v)) * 1.35;
                beam[c][k][ch] = static_cast<float>(v + (lines - v) * s.scanline_strength);
            }
        }
    // The glow: a blur of the picture, across and then down.
    const int spread = std::max(1, static_cast<int>(std::ceil(s.glow_spread * 2)));
    std::vector<float> weights(static_cast<std::size_t>(2 * spread + 1));
    float total = 0;
    for (int i = -spread; i <= spread; ++i)
        total += weights[static_cast<std::size_t>(i + spread)] =
            static_cast<float>(std::exp(-0.5 * i * i / (s.glow_spread * s.glow_spread)));
    // The weights must sum to 1, or the blur would brighten or darken flat areas.
    for (float& w : weights) w /= total;
    std::vector<float> across(static_cast<std::size_t>(view_width * view_height * 3));
    glow_.assign(across.size(), 0);
    for (int y = 0; y < view_height; ++y)
        for (int x = 0; x < view_width; ++x)
            for (int i = -spread; i <= spread; ++i) {
                int sx = std::clamp(x + i, 0, view_width - 1);
                const float* c = linear[picture[y * view_width + sx] & 15];
                float w = weights[static_cast<std::size_t>(i + spread)];
                for (int ch = 0; ch < 3; ++ch)
                    across[static_cast<std::size_t>((y * view_width + x) * 3 + ch)] += w * c[ch];
            }
    for (int y = 0; y < view_height; ++y)
        for (int i = -spread; i <= spread; ++i) {
            int sy = std::clamp(y + i, 0, view_height - 1);
            float w = weights[static_cast<std::size_t>(i + spread)];
            for (int k = 0; k < view_width * 3; ++k)
                glow_[static_cast<std::size_t>(y * view_width * 3 + k)] +=
                    w * across[static_cast<std::size_t>(sy * view_width * 3 + k)];
        }
    std::array<std::uint8_t, out_levels> gamma{};
    for (int i = 0; i < out_levels; ++i)
        gamma[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
            std::clamp(std::pow(i * 2.0 / out_levels, 1 / s.output_gamma), 0.0, 1.0) * 255 + 0.5);
    const float dim = 0.35f, lit = 1.5f, m = static_cast<float>(s.mask_strength);
    const float glow_k = static_cast<float>(s.glow_strength * 0.3), over = static_cast<float>(s.glow_over_mask);
    // Turns light into a table level: with post_brightness 1, light 0.5 gives level 512, which the
    // table reads back as 0.5 before its gamma.
    const float post = static_cast<float>(s.post_brightness) * out_levels / 2;
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, so the step is made on a byte pointer.
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) + y * pitch);
        const std::size_t base = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            std::int32_t src = source_[base + static_cast<std::size_t>(x)];
            if (src < 0) {
                row[x] = 0xff000000u;
                continue;
            }
            const float* light = beam[picture[src] & 15][distance_[base + static_cast<std::size_t>(x)]];
            const float* g = &glow_[static_cast<std::size_t>(src) * 3];
            int phosphor = crt_phosphor(s, x, y);
            float rim = rim_[base + static_cast<std::size_t>(x)] / 255.0f;
            std::uint32_t pixel = 0xff000000u;
            for (int ch = 0; ch < 3; ++ch) {
                // The mask moves from 1 towards lit or dim with its strength: at 0.5 the
                // phosphor's own channel gets 1.25 and the others 0.675.
                float mask = 1 + ((ch == phosphor ? lit : dim) - 1) * m;
                float v = light[ch] * mask + glow_k * g[ch] * (1 + (mask - 1) * over);
                int level = std::clamp(static_cast<int>(v * post), 0, out_levels - 1);
                // The rim scales the value after the gamma curve, as the card's shader does.
                pixel |= static_cast<std::uint32_t>(gamma[static_cast<std::size_t>(level)] * rim) << (16 - 8 * ch);
            }
            row[x] = pixel;
        }
    }
}

} // namespace platform
