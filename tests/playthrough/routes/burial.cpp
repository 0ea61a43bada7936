// The Burial Grounds' rooms, each with its route; a room that has no route is left out, so that a run that
// reaches it stops there and says so. A run without Ritual Candles wakes the catacombs' ghost and outruns it.
#include "playthrough/mission.hpp"

namespace mission {

Routes burial(bool everything)
{
    // The mausoleum's own route ends on the hillside once the hands are broken; the walk goes on by its door.
    route::Route hands = routes::bone_hands(everything);
    hands.push_back(route::door("graveh_door_exit"));
    return ways_through({
        {"room_graveyard1", routes::graveyard1(everything)},
        {"room_graveyard2", routes::graveyard2(everything)},
        {"room_baphometh_intro", everything ? routes::baphometh_intro(true) : routes::baphometh_intro_chased()},
        {"room_baphometh", routes::baphometh(everything)},
        {"room_baphometh_elite", routes::baphometh_elite(everything)},
        {"room_warlock_unlock", routes::warlock_unlock(everything)},
        {"room_graveyard3", routes::graveyard3(everything)},
        {"room_graveyard4", routes::graveyard4(everything)},
        {"room_bone_hands", hands},
        {"room_graveyard5", routes::graveyard5(everything)},
        {"room_graveyard6", routes::graveyard6(everything)},
        {"room_bone_dragon_intro", routes::bone_dragon_intro(everything)},
        {"room_bone_dragon", routes::bone_dragon(everything)},
    });
}

} // namespace mission
