// The Mountain Temple. Its rooms are not built yet, so their order is not settled: no room leads on to the next.
#include "missions/mission.hpp"

namespace {
using namespace missions;
using enum RoomKind;

const MissionTable mountain{{
    .number = 5,
    .rooms =
        {
            {"room_mount1", level, {1168, 1824, 0, 896}, "msc_explore_open5", 2480, 107, 0},
            {"room_mount2", level, {208, 832, 80, 2112}, "msc_explore_dungeon5", 3750, 123, 1},
            {"room_idol_intro", boss_approach, {2160, 2400, 0, 528}, "msc_final_boss_intro", 3500, 18, 2},
            {"room_idol", boss_arena, {0, 224, 0, 512}, "msc_final_boss_1", 3500, 18, 2},
        },
    .start_points = {{"room_mount1", rt::Sprite{"spr_map_mountain1"}}},
    .walked = false,
}};
} // namespace
