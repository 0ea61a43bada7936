// What collisions and animation need to know of a sprite. The sprite store fills this table as it loads;
// tests and tools may define shapes of their own.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <cstdint>
#include <vector>

namespace rt {

enum class MaskKind : std::uint8_t { box, ellipse, precise };

struct SpriteShape {
    int width = 0, height = 0;
    int origin_x = 0, origin_y = 0;
    Box box; // in the sprite's own pixels, right and bottom outside
    MaskKind mask = MaskKind::box;
    int frames = 1;
    double rate = 0; // frames a second at an image speed of 1
    /// For precise masks: one row-major bitmap of width x height per frame (1 = solid).
    std::vector<std::vector<std::uint8_t>> solid;

    bool solid_at(int frame, int u, int v) const;
};

namespace detail {
inline std::vector<SpriteShape> shape_table;
inline std::vector<std::uint8_t> shape_known;
} // namespace detail

/// The shape of a sprite, or null when it has none.
inline const SpriteShape* sprite_shape(Sprite s)
{
    auto id = static_cast<std::size_t>(s.id());
    return id < detail::shape_known.size() && detail::shape_known[id] ? &detail::shape_table[id] : nullptr;
}
void set_sprite_shape(Sprite s, SpriteShape shape);

} // namespace rt
