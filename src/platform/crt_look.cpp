/*
 * Plain functions of the settings that place the tube in an output and give the strength of beam
 * and phosphor stripes.
 */
#include "platform/crt_look.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Rect crt_screen_rect(Size output, const rt::CrtSettings& s)
{
    double aspect = s.aspect > 0 ? s.aspect : 4.0 / 3.0;
    Rect r;
    if (s.integer_scaling) {
        // Whole multiples only: a 384 x 216 game in 1000 x 700 gets min(2, 3) = 2. A smaller
        // output still gets 1 and is overrun.
        int scale = std::max(1, std::min(output.width / s.game_width, output.height / s.game_height));
        r.width = s.game_width * scale;
        r.height = s.game_height * scale;
    } else if (output.width > output.height * aspect) {
        r.height = output.height;
        r.width = static_cast<int>(std::lround(output.height * aspect));
    } else {
        r.width = output.width;
        r.height = static_cast<int>(std::lround(output.width / aspect));
    }
    r.width = static_cast<int>(r.width * s.zoom), r.height = static_cast<int>(r.height * s.zoom);
    r.x = (output.width - r.width) / 2 + static_cast<int>(s.shift_x);
    r.y = (output.height - r.height) / 2 + static_cast<int>(s.shift_y);
    return r;
}

double crt_beam(const rt::CrtSettings& s, double d, double c)
{
    // With a fade of 1 the width runs from 0.3 for black to 0.5 for full light.
    double width = 0.3 + 0.2 * s.scanline_fade * c;
    return std::exp(-std::pow(std::abs(d) / width, 2.0 * s.scanline_shape));
}

int crt_phosphor(const rt::CrtSettings& s, int x, int y)
{
    int scale = std::max(1, s.mask_scale), repeat = std::max(1, s.mask_repeat);
    // With a repeat of 3, each second band of slot_height rows is shifted by 2 stripes.
    int shift = s.shadow_mask ? (y / std::max(1, s.slot_height)) % 2 * (repeat / 2 + 1) : 0;
    int p = (x / scale + shift) % repeat;
    return s.mask_mirrored ? repeat - 1 - p : p;
}

} // namespace platform
