// The Toxic River. Its rooms are not built yet, so their order is not settled: no room leads on to the next.
#include "missions/mission.hpp"
#include "core/globals.hpp"

namespace {
using namespace missions;
using enum RoomKind;

const MissionTable river{{
    .number = 7,
    .rooms =
        {
            {.room = "room_river",
             .kind = boss_approach,
             .start = {0, 224, 0, 416},
             .music = "msc_transition_open2",
             .score = 1800,
             .kills = 32,
             .name = 0,
             .level_type = core::single_room},
        },
    .start_points = {{"room_river"}},
    .walked = false,
}};
} // namespace
