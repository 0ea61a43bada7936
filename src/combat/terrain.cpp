#include "combat/terrain.hpp"

#include <algorithm>

namespace combat {

bool wall_at(double x, double y) { return rt::collision_point<wall>(x, y); }
bool platform_at(double x, double y) { return rt::collision_point<platform>(x, y); }
bool ladder_at(double x, double y) { return rt::collision_point<ladder>(x, y); }
bool wall_on_line(double x1, double y1, double x2, double y2) { return rt::collision_line<wall>(x1, y1, x2, y2); }
bool stable_wall_on_line(double x1, double y1, double x2, double y2)
{
    return rt::collision_line<wall_stable>(x1, y1, x2, y2);
}
bool wall_meets(const rt::Instance& self, double x, double y) { return self.place_meeting<wall>(x, y); }

double gate_clearance(const rt::Box& body, double dx)
{
    constexpr int highest_passage = 216; // a view's height over the block at most
    double allowed = dx;
    if (dx == 0) return allowed;
    rt::each<wall_gate>([&](wall_gate& g) {
        const rt::Box b = g.box();
        const bool from_left = body.right <= b.left, from_right = body.left >= b.right;
        if ((dx > 0 && !from_left) || (dx < 0 && !from_right)) return; // behind the body, or already in it
        // The passage rises from the block's top, along its near side, to the first rock over it.
        const int side = dx > 0 ? b.left : b.right - 1;
        int top = b.top;
        while (top > b.top - highest_passage && !wall_at(side, top - 1)) --top;
        if (body.bottom <= top || body.top >= b.bottom) return; // it passes over the rock or under the block
        allowed = dx > 0 ? std::min(allowed, static_cast<double>(b.left - body.right))
                         : std::max(allowed, static_cast<double>(b.right - body.left));
    });
    return allowed;
}

} // namespace combat
