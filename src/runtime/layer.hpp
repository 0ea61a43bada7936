// Layers of a room: found by name or made on demand; they hold instances, tiles, a backdrop and still sprites.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A layer as a value: ids are never reused, so a layer of an earlier room is simply gone.
class Layer {
public:
    constexpr Layer() = default;
    static constexpr Layer from_id(std::int32_t id)
    {
        Layer l;
        l.id_ = id;
        return l;
    }
    std::int32_t id() const { return id_; }
    /// The layer still exists in the current room.
    explicit operator bool() const;
    friend bool operator==(Layer a, Layer b) { return a.id_ == b.id_; }

private:
    std::int32_t id_ = -1;
};

/// A grid of tiles drawn from a tile-set sprite whose frames are the tiles; a negative cell is empty.
struct Tilemap {
    Sprite tileset;
    int tile_width = 16, tile_height = 16;
    int columns = 0, rows = 0;
    std::vector<int> cells;
    int at(int column, int row) const
    {
        return column < 0 || row < 0 || column >= columns || row >= rows
                   ? -1
                   : cells[static_cast<std::size_t>(row * columns + column)];
    }
};

/// A picture behind everything on its layer: tiled or not, moving with the view by a parallax factor.
struct Backdrop {
    Sprite sprite;
    double image = 0, image_speed = 0;
    bool tile_x = false, tile_y = false;
    double parallax_x = 1, parallax_y = 1; // 1 moves with the room, 0 stays on the screen
    Colour blend = c_white;
    double alpha = 1;
};

/// A sprite left on a layer: stains, corpses, dressing.
struct Still {
    Sprite sprite;
    double image = 0, image_speed = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Colour blend = c_white;
    bool visible = true;
};

struct LayerData {
    std::int32_t id = -1;
    std::string name;
    double depth = 0;
    bool visible = true;
    double x = 0, y = 0; // offset of everything the layer draws
    double hspeed = 0, vspeed = 0;
    std::optional<Tilemap> tiles;
    std::optional<Backdrop> backdrop;
    std::vector<Still> stills;
};

Layer find_layer(std::string_view name);
/// The layer with that name, made at `depth` when the room lacks it.
Layer layer_or_create(std::string_view name, double depth);
Layer create_layer(double depth, std::string_view name = {});
void destroy_layer(Layer l);
/// The layer's data, or null when it is gone.
LayerData* layer_data(Layer l);
double layer_depth(Layer l);
void set_layer_depth(Layer l, double depth);
void set_layer_visible(Layer l, bool visible);
/// Leaves a still sprite on the layer; returns its index among the layer's stills.
int add_still(Layer l, const Still& still);

} // namespace rt
