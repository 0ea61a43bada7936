/*
 * Looks up the first water1, in iteration order, that covers a point, or null.
 */
#include "content/town/floodwater.hpp"

#include "runtime/world.hpp"
#include "world/water.hpp"

#include <algorithm>

namespace town {

water1* water_over(double x, double y)
{
    water1* found = nullptr;
    rt::each<water1>([&](water1& w) {
        const rt::Box b = w.box();
        // draw_depth counts only with draw_extra set, and can lower the bottom limit but not raise
        // it.
        const double deepest = std::max(double(b.bottom), w.draw_extra ? w.draw_depth : double(b.bottom));
        const double surface = std::min(double(b.top), w.y);
        if (!found && x >= b.left && x < b.right && y >= surface && y <= deepest) found = &w;
    });
    return found;
}

} // namespace town
