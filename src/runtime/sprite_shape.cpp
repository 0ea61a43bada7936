#include "runtime/sprite_shape.hpp"

#include "runtime/numbers.hpp"

namespace rt {
namespace {
std::vector<SpriteShape>& shapes()
{
    static std::vector<SpriteShape> table;
    return table;
}
std::vector<bool>& known()
{
    static std::vector<bool> table;
    return table;
}
bool has_shape(int id)
{
    return id >= 0 && id < static_cast<int>(known().size()) && known()[static_cast<std::size_t>(id)];
}
} // namespace

bool SpriteShape::solid_at(int frame, int u, int v) const
{
    if (u < 0 || v < 0 || u >= width || v >= height || solid.empty()) return false;
    const auto& bits = solid[static_cast<std::size_t>(wrap(frame, static_cast<int>(solid.size())))];
    return bits[static_cast<std::size_t>(v * width + u)] != 0;
}

const SpriteShape* sprite_shape(Sprite s)
{
    int id = s.id();
    if (id < 0 || id >= static_cast<int>(known().size()) || !known()[static_cast<std::size_t>(id)]) return nullptr;
    return &shapes()[static_cast<std::size_t>(id)];
}

void set_sprite_shape(Sprite s, SpriteShape shape)
{
    int id = s.id();
    if (id < 0) return;
    set_asset_presence(AssetKind::sprite, &has_shape); // a sprite exists when its shape is known
    if (id >= static_cast<int>(shapes().size())) {
        shapes().resize(static_cast<std::size_t>(id) + 1);
        known().resize(static_cast<std::size_t>(id) + 1, false);
    }
    shapes()[static_cast<std::size_t>(id)] = std::move(shape);
    known()[static_cast<std::size_t>(id)] = true;
}

} // namespace rt
