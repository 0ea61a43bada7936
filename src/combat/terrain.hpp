// The level's terrain as bodies and searches probe it: walls block every way, platforms carry from above,
// ladders are climbed.
#pragma once
#include "combat/terrain_classes.hpp"

namespace combat {

bool wall_at(double x, double y);
bool platform_at(double x, double y);
bool ladder_at(double x, double y);
bool wall_on_line(double x1, double y1, double x2, double y2);
bool stable_wall_on_line(double x1, double y1, double x2, double y2);
/// Would `self` overlap a wall if it stood at (x, y)?
bool wall_meets(const rt::Instance& self, double x, double y);

} // namespace combat
