/*
 * Gathers the rooms from several tables into one list, where the first entry for a name stays and
 * a later one is dropped, its flag with it.
 */
#include "start/played_rooms.hpp"

#include "hub/hub_doors.hpp"
#include "missions/level_data.hpp"
#include "missions/mission.hpp"

#include <algorithm>

namespace start {

std::vector<PlayedRoom> played_rooms()
{
    std::vector<PlayedRoom> out;
    auto add = [&](std::string_view name, bool built) {
        auto same = [&](const PlayedRoom& r) { return r.name == name; };
        if (std::none_of(out.begin(), out.end(), same)) out.push_back({std::string(name), built});
    };
    add(first_room, true);
    for (const char* room : menu_rooms) add(room, true);
    for (const char* room : hub::door_rooms) add(room, true);
    for (std::string_view room : missions::training_rooms) add(room, true);
    // Missions count from 1 and the loop stops at the first null, so a gap in the numbers would
    // hide the missions after it.
    for (int m = 1; const missions::Mission* mission = missions::mission(m); ++m)
        for (const missions::MissionRoom& room : mission->rooms) add(room.room, mission->walked);
    return out;
}

} // namespace start
