// Drawing into the current target (see picture.hpp). Everything is clipped to the target; a sprite or surface without
// data draws nothing. Coordinates are room pixels for world drawing and picture pixels for GUI drawing; a pixel is
// covered when its centre is. Alpha is an ordered 4 x 4 dither: pixels are drawn whole or not at all.
#pragma once
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"

#include <optional>
#include <span>

namespace rt {

/// A colour to draw with: a 24-bit colour (the nearest of the 16) or an ink as it stands; `clear` erases.
struct Paint {
    Ink ink;
    constexpr Paint(Ink ink) : ink(ink) {}
    constexpr Paint(Colour colour) : ink(nearest_ink(colour)) {}
};

/// How a sprite or surface is drawn. Applied in this order: palette row, blend, flat tint, alpha.
struct Look {
    double xscale = 1, yscale = 1; // negative mirrors
    double angle = 0;              // degrees counter-clockwise, about the origin
    Colour blend = c_white;        // multiplies each colour, then the nearest ink is taken
    double alpha = 1;
    std::optional<Paint> flat; // every drawn pixel this ink (hit flashes; `clear` cuts the shape out of a surface)
    PaletteRow palette;        // no palette sprite: no recolouring
};

/// A frame of a sprite with its origin at (x, y). Image indices wrap, negative ones too.
void draw_sprite(Sprite sprite, double image, double x, double y, const Look& look = {});
/// A frame as it is (no scale, turn, palette or blend), every pixel in `flat` unless that is `clear`, at an alpha:
/// the same pixels as draw_sprite with that look, for the thousands of particles a frame may hold.
void draw_sprite_plain(Sprite sprite, int image, double x, double y, Ink flat, double alpha);
/// draw_sprite_plain at each of n places (xs[i] + ox, ys[i] + oy), in that order, the frame read once.
void draw_sprites_plain(Sprite sprite, int image, const float* xs, const float* ys, std::size_t n, double ox, double oy,
                        Ink flat, double alpha);
/// The part (left, top, width, height) of a frame with its top-left corner at (x, y); the origin is not used.
void draw_sprite_part(Sprite sprite, double image, int left, int top, int width, int height, double x, double y,
                      const Look& look = {});
/// A frame stretched over width x height pixels from (x, y); the origin and the look's scales are not used.
void draw_sprite_stretched(Sprite sprite, double image, double x, double y, double width, double height,
                           const Look& look = {});

/// A tile of a tile-set sprite (the frame is the tile) with its top-left corner at (x, y).
void draw_tile(Sprite tileset, int tile, double x, double y, const Look& look = {});
/// A grid of tiles, `columns` to a row, its top-left corner at (x, y); a negative cell is empty.
void draw_tiles(Sprite tileset, std::span<const int> cells, int columns, double x, double y);
/// A background: a frame with its top-left corner at (x, y), repeated across the whole target sideways and/or down.
void draw_background(Sprite sprite, double image, double x, double y, bool repeat_x, bool repeat_y,
                     const Look& look = {});
/// A surface with its top-left corner at (x, y).
void draw_surface(Surface surface, double x, double y, const Look& look = {});

void draw_point(double x, double y, Paint paint, double alpha = 1);
/// Width is clamped to 1..16 pixels; wide lines have square ends at the end points.
void draw_line(double x1, double y1, double x2, double y2, Paint paint, double width = 1, double alpha = 1);
/// The pixels from corner to corner, both included, in either order.
void draw_rectangle(double x1, double y1, double x2, double y2, Paint paint, bool outline = false, double alpha = 1);
/// The pixels whose centres lie within the radius; an outline is the outermost pixel of that disc.
void draw_circle(double x, double y, double radius, Paint paint, bool outline = false, double alpha = 1);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, Paint paint, bool outline = false,
                   double alpha = 1);

/// Recolours what the current target holds: fades, flashes, ghosts, searchlights and darkness.
void recolour(const InkMap& map);
void recolour(PaletteRow row);
/// Only inside the rectangle from corner to corner (both included, in drawing coordinates).
void recolour(const InkMap& map, double x1, double y1, double x2, double y2);
/// Only under the drawn (not clear) pixels of a mask surface placed with its top-left corner at (x, y).
void recolour(const InkMap& map, Surface mask, double x = 0, double y = 0);

/// The map a blend colour gives: each colour multiplied by the blend, then the nearest ink.
InkMap blend_map(Colour blend);

} // namespace rt
