/*
 * Answers whether a sprite's pixel is solid, and files shapes by sprite id in the table that
 * sprite_shape reads.
 */
#include "runtime/sprite_shape.hpp"

#include "runtime/numbers.hpp"

namespace rt {
namespace {
bool has_shape(int id) { return sprite_shape(Sprite::from_id(id)) != nullptr; }
} // namespace

bool SpriteShape::solid_at(int frame, int u, int v) const
{
    if (u < 0 || v < 0 || u >= width || v >= height || solid.empty()) return false;
    const auto& bits = solid[static_cast<std::size_t>(wrap(frame, static_cast<int>(solid.size())))];
    // Row by row: at width 16, u 3 and v 2 give entry 35.
    return bits[static_cast<std::size_t>(v * width + u)] != 0;
}

void set_sprite_shape(Sprite s, SpriteShape shape)
{
    int id = s.id();
    if (id < 0) return;
    set_asset_presence(AssetKind::sprite, &has_shape); // a sprite exists when its shape is known
    auto index = static_cast<std::size_t>(id);
    // Both tables grow together, since sprite_shape checks only the size of shape_known; growing
    // may move the shapes, so pointers taken earlier don't survive it.
    if (index >= detail::shape_table.size()) {
        detail::shape_table.resize(index + 1);
        detail::shape_known.resize(index + 1, 0);
    }
    detail::shape_table[index] = std::move(shape);
    detail::shape_known[index] = 1;
}

} // namespace rt
