// The Old Mansion, walked from the garden to the scientist's laboratory; the Frankenstein elite arena lies to
// the side of the way. Each room starts in the view bounds its source gives.
#include "missions/mission.hpp"
#include "rooms/room_frank.hpp"
#include "rooms/room_frank_elite.hpp"
#include "rooms/room_frank_intro.hpp"
#include "rooms/room_mansion1.hpp"
#include "rooms/room_mansion2.hpp"
#include "rooms/room_mansion3.hpp"
#include "rooms/room_mansion4.hpp"
#include "rooms/room_scientist.hpp"
#include "rooms/room_scientist_intro.hpp"

namespace {
using namespace missions;
using enum RoomKind;

// Rows run in walking order and, leaving out the one marked aside, name the same eight rooms in
// the same order as mansion_chain, so a room added to the walk belongs in both. The three numbers
// after the music are score, kills and name, as the spelled-out room_frank_elite row shows. An
// approach and its arena repeat the same three: room_frank_intro and room_frank both hold 1200, 1
// and 2. The elite arena has a name number of its own, 6, after the 0 to 5 of the walk. The start
// points are the first room and room_mansion3.
const MissionTable old_mansion{{
    .number = 1,
    .rooms =
        {
            {"room_mansion1", level, rooms::room_mansion1::start, "msc_transition_open1", 1410, 59, 0},
            {"room_mansion2", level, rooms::room_mansion2::start, "msc_explore_dungeon1", 1430, 61, 1},
            {"room_frank_intro", boss_approach, rooms::room_frank_intro::start, "msc_transition_open1", 1200, 1, 2},
            {"room_frank", boss_arena, rooms::room_frank::start, "", 1200, 1, 2},
            {.room = "room_frank_elite",
             .kind = boss_arena,
             .start = rooms::room_frank_elite::start,
             .music = "",
             .score = 1200,
             .kills = 1,
             .name = 6,
             .aside = true},
            {"room_mansion3", level, rooms::room_mansion3::start, "msc_transition_open1", 3370, 105, 3},
            {"room_mansion4", level, rooms::room_mansion4::start, "msc_explore_dungeon1", 1560, 69, 4},
            {"room_scientist_intro", boss_approach, rooms::room_scientist_intro::start, "msc_bg_danger1", 1300, 49, 5},
            {"room_scientist", boss_arena, rooms::room_scientist::start, "", 1300, 49, 5},
        },
    .start_points = {{"room_mansion1", rt::Sprite{"spr_map_mansion1"}},
                     {"room_mansion3", rt::Sprite{"spr_map_mansion2"}, "mansion_mid_starter"}},
}};
} // namespace
