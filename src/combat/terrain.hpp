// The level's terrain as the monster routines probe it: walls block every way, platforms carry from above,
// ladders are climbed. The classes belong to the level mechanics and are found by name.
#pragma once
#include "runtime/world.hpp"

namespace combat {

struct terrain_classes {
    rt::Class wall, wall_stable, platform, platform_stable, ladder;
};
const terrain_classes& terrain();

bool wall_at(double x, double y);
bool platform_at(double x, double y);
bool ladder_at(double x, double y);
bool wall_on_line(double x1, double y1, double x2, double y2);
bool stable_wall_on_line(double x1, double y1, double x2, double y2);
/// Would `self` overlap a wall if it stood at (x, y)?
bool wall_meets(const rt::Instance& self, double x, double y);

} // namespace combat
