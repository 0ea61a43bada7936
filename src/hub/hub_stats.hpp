// The progress entries that only the hub reads or writes, by name.
#pragma once
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"

namespace hub {

enum HubStat : int {
    welcome_shown = 21,
    jump_hint_done = 25,
    sigil_message_seen = 28,
    secret_shop_visited = 29,
    range_message_seen = 111,
};

/// Hero indices, as the save file and the progress table number them.
enum Hero : int { hunter = 0, cowgirl = 1, reptile = 2, werewolf = 3, sorceress = 4, warlock = 5 };

/// An artifact is owned once its access state is above 1.
inline bool owned(int id)
{
    return id >= 0 && static_cast<std::size_t>(id) < g::item_access.size() &&
           g::item_access[static_cast<std::size_t>(id)] > 1;
}

inline bool hero_unlocked(int hero) { return hero >= 0 && hero < 6 && g::global_stats[core::hero_unlocked + hero] > 0; }

/// The hero index of the hero in play; -1 when none is chosen.
int current_hero();

/// The training room of a hero (by index); empty outside 0-5.
rt::Room training_room(int hero);

} // namespace hub
