// The warlock's sepulchre: the three jars of his ghost-fire broken, on the landing and on the two galleries;
// then, once he has risen and his window is closed, out by the far door.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route warlock_unlock(bool)
{
    Route r;
    r.push_back(strike("war_unlock_jar"));
    r.push_back(until(
        "the warlock risen and the way on open", [] { return door_open("warlock_unlock_door_exit"); }, 2400));
    r.push_back(door("warlock_unlock_door_exit"));
    return r;
}

} // namespace mission::routes
