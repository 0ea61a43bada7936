#include "combat/terrain.hpp"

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

} // namespace combat
