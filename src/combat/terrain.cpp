#include "combat/terrain.hpp"

namespace combat {

const terrain_classes& terrain()
{
    static const terrain_classes t{rt::Class::find("wall"), rt::Class::find("wall_stable"), rt::Class::find("platform"),
                                   rt::Class::find("platform_stable"), rt::Class::find("ladder")};
    return t;
}

bool wall_at(double x, double y) { return terrain().wall && rt::world().collision_point(terrain().wall, x, y); }
bool platform_at(double x, double y)
{
    return terrain().platform && rt::world().collision_point(terrain().platform, x, y);
}
bool ladder_at(double x, double y) { return terrain().ladder && rt::world().collision_point(terrain().ladder, x, y); }
bool wall_on_line(double x1, double y1, double x2, double y2)
{
    return terrain().wall && rt::world().collision_line(terrain().wall, x1, y1, x2, y2);
}
bool stable_wall_on_line(double x1, double y1, double x2, double y2)
{
    return terrain().wall_stable && rt::world().collision_line(terrain().wall_stable, x1, y1, x2, y2);
}
bool wall_meets(const rt::Instance& self, double x, double y)
{
    return terrain().wall && rt::world().place(self, terrain().wall, x, y);
}

} // namespace combat
