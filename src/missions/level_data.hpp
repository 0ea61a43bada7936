// What every level room opens with: its camera limits, the score and kills the pause panel measures against,
// whether it is a plain level, a boss approach or a boss arena, its music, and its name in each language.
#pragma once
#include "runtime/world.hpp"

#include <optional>
#include <string>
#include <vector>

namespace missions {

constexpr double room_width = -1; // a right limit that is the room's own width

struct LevelRow {
    std::vector<std::string> rooms;
    double top = 0, bottom = 216, left = 0, right = 384;
    std::optional<double> score, kills; // empty: the room keeps the totals it found
    int type = 0;                       // 0 level room, 1 boss approach, 2 boss arena
    std::string music;                  // empty: none (a boss fight starts its own)
    std::optional<int> level_type;
};

/// Writes the current room's row into the globals; a room without a row changes nothing.
void lvl_map_data();
/// The current room's level name in the current language; empty for a room without one.
std::string lvl_get_name(rt::Room room);

/// The mission a level room belongs to; 0 for the hub, the training rooms and every other room.
int mission_of(std::string_view room);

/// The row of a room, or null.
const LevelRow* level_row(std::string_view room);
/// Adds a row, or replaces the row of the same first room: a test room made to stand for a level.
void add_level_row(LevelRow row);

} // namespace missions
