// A baked room map as plain data: its layers back to front, with their tiles, backdrops, still pictures and
// placed instances. The runtime turns this into a live room; nothing here knows a class or a sprite store.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

enum class RoomLayerKind { tiles, instances, sprites, backdrop };

struct RoomTiles {
    std::string tileset; // the tile-set sprite; a cell is its frame, -1 for none
    int tile_width = 16, tile_height = 16;
    int columns = 0, rows = 0;
    std::vector<int> cells; // row by row
    int at(int column, int row) const { return cells[static_cast<std::size_t>(row * columns + column)]; }
};

struct RoomBackdrop {
    std::string sprite;
    double x = 0, y = 0;                   // where it lies when the view is at 0, 0
    double parallax_x = 1, parallax_y = 1; // 0 stays with the view, 1 with the room
    bool tile_x = false, tile_y = false;
};

struct RoomStill {
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0, scale_x = 1, scale_y = 1, angle = 0;
    double image_speed = 0; // a flame plays its frames; dressing keeps the one it is placed with
};

struct RoomInstance {
    std::string class_name, name;
    double x = 0, y = 0, scale_x = 1, scale_y = 1;
    double angle = 0; // degrees counter-clockwise
    std::map<std::string, nlohmann::json> fields;
};

struct RoomLayer {
    std::string name;
    int depth = 0;
    bool visible = true;
    RoomLayerKind kind = RoomLayerKind::instances;
    RoomTiles tiles;                     // kind tiles
    RoomBackdrop backdrop;               // kind backdrop
    std::vector<RoomStill> stills;       // kind sprites
    std::vector<RoomInstance> instances; // kind instances, in placement order
};

struct RoomFile {
    std::string name;
    int width = 0, height = 0;                              // pixels
    int view_l = 0, view_top = 0, view_r = 0, view_bot = 0; // the view bounds at the room's start
    std::vector<RoomLayer> layers;                          // back to front, as placed
};

/// Reads a baked room. Throws std::runtime_error naming the file and what is wrong with it.
RoomFile load_room_file(const std::filesystem::path& path);

} // namespace rt
