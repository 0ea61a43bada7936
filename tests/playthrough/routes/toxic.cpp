// The Contamination Area's rooms, each with its route; a room whose route is still empty is left out, so that
// a run that reaches it stops there and says so.
#include "playthrough/mission.hpp"

namespace mission {

Routes toxic(bool everything)
{
    return ways_through({
        {"room_toxic1", routes::toxic1(everything)},
        {"room_toxic2", routes::toxic2(everything)},
        {"room_slime_xl", routes::slime_xl(everything)},
        {"room_toxic3", routes::toxic3(everything)},
        {"room_toxic4", routes::toxic4(everything)},
        {"room_meta_intro", routes::meta_intro(everything)},
        {"room_meta", routes::meta(everything)},
    });
}

} // namespace mission
