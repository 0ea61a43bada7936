// The cellar stair's scene, Frankenstein's generator room and the elite's arena beside it.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route frank_intro(bool everything)
{
    Route r;
    return r;
}

Route frank(bool everything)
{
    Route r;
    return r;
}

Route frank_elite(bool everything)
{
    Route r;
    return r;
}

} // namespace mission::routes
