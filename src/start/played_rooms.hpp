// The rooms the game can go to, read from its own tables: the first room, the menus' rooms, the hub's, the
// training grounds and every room of every mission's table. What the installer copies, and all it copies: the
// build folder keeps the developers' and the tests' rooms besides.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace start {

/// The room the game opens in.
inline constexpr const char* first_room = "room_start";

/// The rooms the menus lead through, which the code goes to by name.
inline constexpr const char* menu_rooms[] = {"room_main_menu",     "room_hub",     "room_mission_map",
                                             "room_mission_start", "room_retreat", "room_victory"};

struct PlayedRoom {
    std::string name;
    bool built = true; // false: a room of a mission whose rooms are still to come, which the game can do without
};

/// Every room the game can go to, each once, in the order of the tables.
std::vector<PlayedRoom> played_rooms();

} // namespace start
