/*
 * Turns the hero in play into an index and that index into a training room; having no hero gives
 * -1 and then an empty room.
 */
#include "hub/hub_stats.hpp"

#include "core/save_file.hpp"

#include <array>

namespace hub {

int current_hero() { return g::character ? core::character_save(g::character) : -1; }

rt::Room training_room(int hero)
{
    static constexpr std::array<const char*, 6> rooms{"room_tutorial_hunter",    "room_tutorial_cowgirl",
                                                      "room_tutorial_reptile",   "room_tutorial_werewolf",
                                                      "room_tutorial_sorceress", "room_tutorial_warlock"};
    // Catches the -1 of current_hero before the cast would make it a huge index.
    if (hero < 0 || hero >= static_cast<int>(rooms.size())) return {};
    return rt::Room::find(rooms[static_cast<std::size_t>(hero)]);
}

} // namespace hub
