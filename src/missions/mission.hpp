// A mission's own table: its rooms in the order they are walked, what each room opens with (its kind, view
// bounds, music, the score and kills the pause panel measures it against, its row among the mission's level
// names), and the points a run may start from. Each mission writes one, in content/<mission>/mission.cpp, and it
// registers itself by being linked: the level data, the room names, the start cards and the room order are
// look-ups into these tables.
#pragma once
#include "runtime/asset.hpp"
#include "world/passage.hpp"

#include <optional>
#include <string>
#include <vector>

namespace missions {

/// What a room is to the pause panel and the level controller (`lvl_map_type` 0, 1 and 2).
enum class RoomKind { level, boss_approach, boss_arena };

struct MissionRoom {
    const char* room;
    RoomKind kind = RoomKind::level;
    world::Bounds start; // the view bounds as the room starts
    const char* music;   // "": none, a boss fight starts its own
    double score = 0, kills = 0;
    int name = 0;       // its row among the mission's level names
    bool aside = false; // off the walked order (an elite arena): no room leads on into it
    std::optional<int> level_type = {};
};

struct StartPoint {
    const char* room;
    rt::Sprite picture = {};  // the card's picture of it; none: the mission shows no card
    const char* starter = ""; // the class that places the hero at a later point
};

struct Mission {
    int number = 0;
    std::vector<MissionRoom> rooms;
    std::vector<StartPoint> start_points;
    bool walked = true; // false: the order of its rooms is not settled yet, so no room leads on to the next
};

/// Registers a mission's table; a second table for the same mission stops the game, naming both.
struct MissionTable {
    explicit MissionTable(Mission mission);
};

/// The table of mission m, or null.
const Mission* mission(int m);
/// The mission that a room belongs to and its row there, or null.
const Mission* mission_with(std::string_view room);
const MissionRoom* mission_room(std::string_view room);

} // namespace missions
