// What the pilot knows of a room's ground: the boxes of its walls, one-way floors and deadly places as the game
// holds them now, filed in a coarse grid so that a body can be tried against them thousands of times a plan.
#pragma once
#include "runtime/instance.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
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
    /// Each rectangle asked about from now on is added to `*reach` (until called with null): the ground
    /// that what is tried meanwhile depends on.
    void note_reach(rt::Box* reach) const { reach_ = reach; }

private:
    static constexpr int cell = 64;
    static constexpr std::uint32_t nobody = UINT32_MAX;
    int columns_ = 0, rows_ = 0;
    std::vector<rt::Box> boxes_;
    std::vector<std::vector<std::uint32_t>> cells_;
    mutable rt::Box* reach_ = nullptr;
};

struct TerrainMap {
    BoxField walls, platforms, deadly;
    int width = 0, height = 0;
    std::uint64_t signature = 0;
    /// Each read has its own number, and knows the one before it: what changed lies between the two.
    std::uint64_t read = 0, read_before = 0;
    /// The boxes that came, went or moved since the read before (where they were and where they are); with
    /// `all_changed`, everything did (the first read, another room or another size).
    std::vector<rt::Box> changed;
    bool all_changed = true;

    /// Reads the terrain of the room in play: walls (moving ones where they stand now), floors, ladder rungs,
    /// and the zones that kill.
    void read_world();
    /// A number that changes whenever a wall or a floor appears, goes or moves.
    static std::uint64_t world_signature();

private:
    struct Filed {
        int field = 0;
        rt::Id owner = 0;
        rt::Box box;
        auto order() const { return std::tie(field, owner, box.left, box.top, box.right, box.bottom); }
        bool operator<(const Filed& o) const { return order() < o.order(); }
    };
    std::vector<Filed> filed_; // what the latest read filed, in order of field and owner
    std::string room_;
};

} // namespace pilot
