// The Infernal Gate. Its rooms are not built yet, so their order is not settled: no room leads on to the next.
#include "missions/mission.hpp"
#include "core/globals.hpp"

namespace {
using namespace missions;
using enum RoomKind;

const MissionTable infernal_gate{{
    .number = 6,
    .rooms =
        {
            {.room = "room_infernal_gate_intro",
             .kind = boss_approach,
             .start = {0, 240, 0, 1392},
             .music = "msc_final_boss_intro",
             .score = 1850,
             .kills = 58,
             .name = 0,
             .level_type = core::single_room},
            {.room = "room_infernal_gate",
             .kind = boss_arena,
             .start = {0, 304, 16, 496},
             .music = "msc_final_boss_intro",
             .score = 1850,
             .kills = 58,
             .name = 0,
             .level_type = core::single_room},
        },
    .start_points = {{"room_infernal_gate_intro"}},
    .walked = false,
}};
} // namespace
