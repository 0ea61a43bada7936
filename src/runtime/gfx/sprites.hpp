// The sprite store: every sheet of <data>/sprites/ is loaded at start-up and looked up by rt::Sprite.
//
// A sheet is <stem>.json beside <stem>.png (indexed, colours 0-15 as in colour.hpp, 255 clear):
//   {"image": "<stem>.png", "sprites": [{"name": "spr_x", "width": W, "height": H, "origin": [ox, oy],
//     "box": [l, t, r, b], "mask": "box" | "ellipse" | "precise", "rate": fps, "frames": [[x, y], ...],
//     "palette": true}]}
// "box" has its right and bottom exclusive; "palette" (optional) marks a palette sprite.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rt {

enum class MaskKind : std::uint8_t { box, ellipse, precise };

struct SpriteData {
    std::string name;
    int width = 0, height = 0;
    int origin_x = 0, origin_y = 0;
    int box_left = 0, box_top = 0, box_right = 0, box_bottom = 0; // right and bottom exclusive
    MaskKind mask = MaskKind::box;
    double rate = 0; // frames per second
    bool palette = false;
    int frame_count = 0;
    std::vector<Ink> pixels; // the frames one after another, each width x height, row after row

    /// The frame an image index shows: whole part, wrapped into the frames (-1 is the last frame).
    int frame_index(double image) const;
    /// The pixels of a frame; any index, wrapped.
    const Ink* frame(int index) const;
    /// The precise mask of a frame: whether the pixel is drawn. False outside the frame.
    bool solid(int frame, int x, int y) const;
};

/// Loads every sheet of <data_dir>/sprites, replacing what was loaded before. Throws std::runtime_error naming the
/// file and the reason when one is missing or damaged.
void load_sprites(const std::filesystem::path& data_dir);
/// Adds or replaces one sprite by its name (tools and tests make sprites in code).
Sprite add_sprite(SpriteData data);
namespace detail {
inline std::vector<std::unique_ptr<SpriteData>> sprite_table;
} // namespace detail

/// Nullptr for a name without data. Collision tests ask this hundreds of times a step, so it is inline.
inline const SpriteData* sprite_data(Sprite sprite)
{
    auto id = static_cast<std::size_t>(sprite.id());
    return id < detail::sprite_table.size() ? detail::sprite_table[id].get() : nullptr;
}

/// How a palette row recolours: entry i is the ink that colour i becomes.
using InkMap = std::array<Ink, 16>;
constexpr InkMap identity_map() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}; }

/// A row of a palette sprite. Column 0 of the palette lists source colours, column `row` their replacements; a colour
/// that column 0 does not list stays. Row 0 changes nothing.
struct PaletteRow {
    Sprite palette;
    int row = 0;
};
/// The row as a map; identity when the palette has no data or the row lies outside it. A replacement that is clear
/// leaves the colour as it was.
InkMap palette_map(PaletteRow row);
/// The number of rows a palette sprite offers (its width), 0 without data.
int palette_rows(Sprite palette);

} // namespace rt
