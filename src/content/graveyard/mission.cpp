// The Burial Grounds, walked from the cemetery to the bone dragon's pit: the chapel, the Overseer's catacombs and
// chapel, the sepulcher (by way of the warlock's prison while he is still locked), the festering crypt, the
// mausoleum of the Death Grips, the boneyard and the descent to the dragon. The Supreme Overseer's chapel and the
// warlock's prison lie aside of the way. A run may also start in the sepulcher or the boneyard.
#include "missions/mission.hpp"
#include "rooms/room_baphometh.hpp"
#include "rooms/room_baphometh_elite.hpp"
#include "rooms/room_baphometh_intro.hpp"
#include "rooms/room_bone_dragon.hpp"
#include "rooms/room_bone_dragon_intro.hpp"
#include "rooms/room_bone_hands.hpp"
#include "rooms/room_graveyard1.hpp"
#include "rooms/room_graveyard2.hpp"
#include "rooms/room_graveyard3.hpp"
#include "rooms/room_graveyard4.hpp"
#include "rooms/room_graveyard5.hpp"
#include "rooms/room_graveyard6.hpp"
#include "rooms/room_warlock_unlock.hpp"

namespace {
using namespace missions;
using enum RoomKind;

const MissionTable graveyard{{
    .number = 3,
    .rooms =
        {
            {"room_graveyard1", level, rooms::room_graveyard1::start, "msc_transition_open3", 3000, 244, 0},
            {"room_graveyard2", level, rooms::room_graveyard2::start, "msc_transition_open3", 1300, 62, 1},
            {"room_baphometh_intro", boss_approach, rooms::room_baphometh_intro::start, "msc_transition_open3", 1080, 3,
             2},
            {"room_baphometh", boss_arena, rooms::room_baphometh::start, "msc_bg_danger1", 1080, 3, 2},
            {.room = "room_baphometh_elite",
             .kind = boss_arena,
             .start = rooms::room_baphometh_elite::start,
             .music = "msc_bg_danger1",
             .score = 1080,
             .kills = 3,
             .name = 9,
             .aside = true},
            {"room_graveyard3", level, rooms::room_graveyard3::start, "msc_explore_open3", 2680, 188, 3},
            {.room = "room_warlock_unlock",
             .kind = level,
             .start = rooms::room_warlock_unlock::start,
             .music = "msc_explore_open3",
             .score = 2680,
             .kills = 188,
             .name = 3,
             .aside = true},
            {"room_graveyard4", level, rooms::room_graveyard4::start, "msc_explore_dungeon3", 1270, 28, 4},
            {"room_bone_hands", boss_approach, rooms::room_bone_hands::start, "msc_transition_open3", 1200, 4, 5},
            {"room_graveyard5", level, rooms::room_graveyard5::start, "msc_transition_open3", 3100, 195, 6},
            {"room_graveyard6", level, rooms::room_graveyard6::start, "msc_explore_dungeon3", 2010, 113, 7},
            {"room_bone_dragon_intro", boss_approach, rooms::room_bone_dragon_intro::start, "msc_transition_open3",
             2160, 4, 8},
            {"room_bone_dragon", boss_arena, rooms::room_bone_dragon::start, "", 2160, 4, 8},
        },
    .start_points = {{"room_graveyard1", rt::Sprite{"spr_map_grave1"}},
                     {"room_graveyard3", rt::Sprite{"spr_map_grave2"}, "grave_mid_starter1"},
                     {"room_graveyard5", rt::Sprite{"spr_map_grave3"}, "grave_mid_starter2"}},
}};
} // namespace
