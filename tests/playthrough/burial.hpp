// The Burial Grounds as a run meets them from the mission map: a save with the first two missions cleared and the
// third open, the warlock still to be won, and the victory's pages on the way home.
#pragma once
#include "journey.hpp"

#include "core/artifact_ids.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_tables.hpp"

#include <fmt/format.h>

namespace burial_grounds {

constexpr int number = 3; // the mission's number

/// The room each of the mission's start points puts the hero in.
inline const char* const start_rooms[] = {"room_graveyard1", "room_graveyard3", "room_graveyard5"};

class Run : public journey::Journey {
protected:
    /// A new game whose saved file has the first two missions cleared and the third open, every hero free but the
    /// warlock (unless he is the one chosen), into the room of start point `point` by the map and the start card.
    /// With `candles` the hero carries the four Ritual Candles, won before, that light the way to the elite.
    void start(int hero_index, int point = 0, bool candles = false)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = i != hub::warlock || i == hero_index;
        if (candles) {
            core::Row& pack = g::inventory[static_cast<std::size_t>(hero_index)];
            ASSERT_GE(pack.size(), static_cast<std::size_t>(art::key_item_copies));
            for (int i = 0; i < art::key_item_copies; ++i) pack[static_cast<std::size_t>(i)] = art::ritual_candle + i;
        }
        open_up_to(number);
        ASSERT_NO_FATAL_FAILURE(reload_to_map(hero_index));
        for (int m = 0; m < point; ++m) missions::stat(number, missions::midpoint_reached + m) = 1; // reached before
        ASSERT_NO_FATAL_FAILURE(start_mission(point, number));
        ASSERT_EQ(g::current_mission, number);
        ASSERT_EQ(room(), start_rooms[point]);
    }
};

} // namespace burial_grounds
