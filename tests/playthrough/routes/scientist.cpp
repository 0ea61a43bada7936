// The laboratory's scene and the scientist's fight on his throne.
#include "playthrough/mission.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

Route scientist_intro(bool everything)
{
    Route r;
    return r;
}

Route scientist(bool everything)
{
    Route r;
    return r;
}

} // namespace mission::routes
