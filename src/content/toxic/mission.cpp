// The Contamination Area. Its rooms are not built yet, so their order is not settled: no room leads on to the next.
#include "missions/mission.hpp"
#include "rooms/room_meta_intro.hpp"

namespace {
using namespace missions;
using enum RoomKind;

const MissionTable toxic{{
    .number = 2,
    .rooms =
        {
            {"room_toxic1", level, {0, 496, 0, 7264}, "msc_explore_open2", 2750, 203, 0},
            {"room_toxic2", level, {192, 832, 400, 944}, "msc_explore_dungeon2", 1500, 130, 1},
            {"room_slime_xl", boss_approach, {0, 720, 768, 1504}, "msc_explore_dungeon2", 1350, 30, 2},
            {"room_toxic3", level, {288, 624, 0, 1616}, "msc_transition_open2", 3150, 260, 3},
            {"room_toxic4", level, {0, 880, 16, 400}, "msc_explore_dungeon2", 1660, 173, 4},
            {"room_meta_intro", boss_approach, rooms::room_meta_intro::start, "msc_transition_open2", 1400, 1, 5},
            {"room_meta", boss_arena, {0, 384, 0, 216}, "", 1400, 1, 5},
        },
    .start_points = {{"room_toxic1", rt::Sprite{"spr_map_toxic1"}},
                     {"room_toxic3", rt::Sprite{"spr_map_toxic2"}, "toxic_mid_starter"}},
    .walked = false,
}};
} // namespace
