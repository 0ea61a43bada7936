// The way up through the stairwell, the library and the attic.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route mansion3(bool everything)
{
    Route r;
    return r;
}

} // namespace mission::routes
