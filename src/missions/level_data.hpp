// What every level room opens with: its camera limits, the score and kills the pause panel measures against,
// whether it is a plain level, a boss approach or a boss arena, its music, and its name in each language. A
// mission room's values are its row of the mission's table (missions/mission.hpp).
#pragma once
#include "runtime/world.hpp"

#include <array>
#include <string>
#include <string_view>

namespace missions {

/// The rooms that belong to no mission: the training grounds open on one screen, keep the totals they found and
/// play the training music (the shooting range, named from the menu texts, does too).
inline constexpr std::array<std::string_view, 7> training_rooms{
    "room_tutorial_hunter",    "room_tutorial_cowgirl", "room_tutorial_reptile", "room_tutorial_werewolf",
    "room_tutorial_sorceress", "room_tutorial_warlock", "room_tutorial_prize"};

/// Writes the current room's row into the globals; a room without a row changes nothing.
void lvl_map_data();
/// The current room's level name in the current language; empty for a room without one.
std::string lvl_get_name(rt::Room room);

/// The mission a level room belongs to; 0 for the hub, the training rooms and every other room.
int mission_of(std::string_view room);

} // namespace missions
