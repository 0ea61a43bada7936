// The way through the upper floor and the cerberus to the laboratory stair.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route mansion4(bool everything)
{
    Route r;
    return r;
}

} // namespace mission::routes
