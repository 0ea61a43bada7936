// What the pilot knows of a room's ground: the boxes of its walls, one-way floors and deadly places as the game
// holds them now, filed in a coarse grid so that a body can be tried against them thousands of times a plan.
#pragma once
#include "runtime/instance.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pilot {

/// Boxes (half-open, like every box of the game) filed by the 64-px cells they cover.
class BoxField {
public:
    void clear(int width, int height);
    void add(const rt::Box& b);
    /// The first box that meets the pixel rectangle x1..x2, y1..y2, both corners included; null when none.
    const rt::Box* meets(int x1, int y1, int x2, int y2) const;
    const std::vector<rt::Box>& boxes() const { return boxes_; }

private:
    static constexpr int cell = 64;
    static constexpr std::uint32_t nobody = UINT32_MAX;
    int columns_ = 0, rows_ = 0;
    std::vector<rt::Box> boxes_;
    std::vector<std::vector<std::uint32_t>> cells_;
};

struct TerrainMap {
    BoxField walls, platforms, deadly;
    int width = 0, height = 0;
    std::uint64_t signature = 0;

    /// Reads the terrain of the room in play: walls (moving ones where they stand now), floors, ladder rungs,
    /// and the zones that kill.
    void read_world();
    /// A number that changes whenever a wall or a floor appears, goes or moves.
    static std::uint64_t world_signature();
};

} // namespace pilot
