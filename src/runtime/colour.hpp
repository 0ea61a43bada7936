// Colours. The picture holds indices 0-15 of the 16-colour palette; game code speaks of 24-bit colours
// packed blue-green-red (0xBBGGRR), which is not how "#RRGGBB" reads. Named constants avoid the trap.
#pragma once
#include <array>
#include <cstdint>

namespace rt {

using Colour = std::uint32_t;

constexpr Colour make_colour(int red, int green, int blue)
{
    return static_cast<Colour>((blue & 255) << 16 | (green & 255) << 8 | (red & 255));
}
constexpr int colour_red(Colour c) { return static_cast<int>(c & 255); }
constexpr int colour_green(Colour c) { return static_cast<int>(c >> 8 & 255); }
constexpr int colour_blue(Colour c) { return static_cast<int>(c >> 16 & 255); }

/// A palette index: 0-15 are the picture's colours; `clear` is nothing drawn.
using Ink = std::uint8_t;
constexpr Ink clear = 255;

namespace ega {
constexpr Ink black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, light_grey = 7, dark_grey = 8,
              light_blue = 9, light_green = 10, light_cyan = 11, light_red = 12, light_magenta = 13, yellow = 14,
              white = 15;
} // namespace ega

/// The 16 colours, in index order.
constexpr std::array<Colour, 16> palette_colours = {
    make_colour(0, 0, 0),     make_colour(0, 0, 170),    make_colour(0, 170, 0),    make_colour(0, 170, 170),
    make_colour(170, 0, 0),   make_colour(170, 0, 170),  make_colour(170, 85, 0),   make_colour(170, 170, 170),
    make_colour(85, 85, 85),  make_colour(85, 85, 255),  make_colour(85, 255, 85),  make_colour(85, 255, 255),
    make_colour(255, 85, 85), make_colour(255, 85, 255), make_colour(255, 255, 85), make_colour(255, 255, 255)};

/// The nearest of the 16 colours to any 24-bit colour (exact for the palette's own).
constexpr Ink nearest_ink(Colour c)
{
    int best = 0, best_distance = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        int dr = colour_red(c) - colour_red(palette_colours[i]),
            dg = colour_green(c) - colour_green(palette_colours[i]),
            db = colour_blue(c) - colour_blue(palette_colours[i]);
        int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < best_distance) best = i, best_distance = d;
    }
    return static_cast<Ink>(best);
}

constexpr Colour c_white = palette_colours[15];
constexpr Colour c_black = palette_colours[0];

} // namespace rt
