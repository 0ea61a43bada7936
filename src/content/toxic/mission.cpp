// The Contamination Area, walked from the flooded yard to the Meta's pit: the shaft, the Slime XL's vat hall and
// its lift up to the sorting floors, the press tower and the way down to the Meta. A run may also start on the
// sorting floors' roof. Each room starts in the view bounds its source gives, but the Meta's pit.
#include "missions/mission.hpp"
#include "rooms/room_meta_intro.hpp"
#include "rooms/room_slime_xl.hpp"
#include "rooms/room_toxic1.hpp"
#include "rooms/room_toxic2.hpp"
#include "rooms/room_toxic3.hpp"
#include "rooms/room_toxic4.hpp"

namespace {
using namespace missions;
using enum RoomKind;

// The Meta's pit opens with its bottom and right the other way round from the view over the arena that its room
// bakes: a right bound inside the view keeps the camera to the room's left edge, and a bottom below the room lets
// it follow the hero down to the room's last rows.
constexpr world::Bounds meta_pit{.top = 0, .bot = 384, .l = 0, .r = 216};

const MissionTable toxic{{
    .number = 2,
    .rooms =
        {
            {"room_toxic1", level, rooms::room_toxic1::start, "msc_explore_open2", 2750, 203, 0},
            {"room_toxic2", level, rooms::room_toxic2::start, "msc_explore_dungeon2", 1500, 130, 1},
            {"room_slime_xl", boss_approach, rooms::room_slime_xl::start, "msc_explore_dungeon2", 1350, 30, 2},
            {"room_toxic3", level, rooms::room_toxic3::start, "msc_transition_open2", 3150, 260, 3},
            {"room_toxic4", level, rooms::room_toxic4::start, "msc_explore_dungeon2", 1660, 173, 4},
            {"room_meta_intro", boss_approach, rooms::room_meta_intro::start, "msc_transition_open2", 1400, 1, 5},
            {"room_meta", boss_arena, meta_pit, "", 1400, 1, 5},
        },
    .start_points = {{"room_toxic1", rt::Sprite{"spr_map_toxic1"}},
                     {"room_toxic3", rt::Sprite{"spr_map_toxic2"}, "toxic_mid_starter"}},
}};
} // namespace
