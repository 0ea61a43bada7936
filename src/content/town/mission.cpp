// The Ghost Town, walked from its desolate streets to the kraken's waterway: the broken bridge, the park and the
// creature's arena, the underground, the subway tunnel, the station out of time and the ghost train's car, the
// sewers, the screening chamber, and the waterway to the kraken. Each way out that names no room leads on to the
// next room of this order. The elite creature's dark alley lies aside of the way: the lamp ritual opens it from the
// park, and it leads on to the underground. A run may also start in the underground or in the sewers.
#include "missions/mission.hpp"
#include "rooms/room_creature.hpp"
#include "rooms/room_creature_elite.hpp"
#include "rooms/room_creature_intro.hpp"
#include "rooms/room_kraken.hpp"
#include "rooms/room_kraken_intro.hpp"
#include "rooms/room_street1.hpp"
#include "rooms/room_street2.hpp"
#include "rooms/room_street3.hpp"
#include "rooms/room_street4.hpp"
#include "rooms/room_street5.hpp"
#include "rooms/room_street6.hpp"
#include "rooms/room_train.hpp"
#include "rooms/room_train_intro.hpp"

namespace {
using namespace missions;
using enum RoomKind;

const MissionTable street{{
    .number = 4,
    .rooms =
        {
            {"room_street1", level, rooms::room_street1::start, "msc_transition_open4", 3160, 235, 0},
            {"room_street2", level, rooms::room_street2::start, "msc_explore_open4", 1400, 95, 1},
            {"room_creature_intro", boss_approach, rooms::room_creature_intro::start, "msc_transition_open4", 1370, 2,
             2},
            {"room_creature", boss_arena, rooms::room_creature::start, "msc_bg_danger1", 1370, 2, 2},
            {.room = "room_creature_elite",
             .kind = boss_arena,
             .start = rooms::room_creature_elite::start,
             .music = "msc_bg_danger1",
             .score = 1370,
             .kills = 2,
             .name = 9,
             .aside = true},
            {"room_street3", level, rooms::room_street3::start, "msc_explore_open4", 3080, 300, 3},
            {"room_street4", level, rooms::room_street4::start, "msc_explore_dungeon4", 1680, 157, 4},
            {"room_train_intro", boss_approach, rooms::room_train_intro::start, "msc_transition_open4", 1340, 1, 5},
            {"room_train", boss_arena, rooms::room_train::start, "", 1340, 1, 5},
            {"room_street5", level, rooms::room_street5::start, "msc_explore_dungeon4", 5580, 378, 6},
            {"room_street6", level, rooms::room_street6::start, "msc_explore_dungeon4", 1420, 106, 7},
            {"room_kraken_intro", boss_approach, rooms::room_kraken_intro::start, "msc_transition_open4", 2370, 6, 8},
            {"room_kraken", boss_arena, rooms::room_kraken::start, "", 2370, 6, 8},
        },
    .start_points = {{"room_street1", rt::Sprite{"spr_map_street1"}},
                     {"room_street3", rt::Sprite{"spr_map_street2"}, "street_mid_starter1"},
                     {"room_street5", rt::Sprite{"spr_map_street3"}, "street_mid_starter2"}},
}};
} // namespace
