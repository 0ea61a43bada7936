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
/// How much of a sideways move `dx` a body with the box `body` makes before it enters the passage a shut gate
/// closes: the column of the gate's block from its bottom up to the rock over it, so that no way over a low gate
/// is left open. All of `dx` when no shut gate stands in the way.
double gate_clearance(const rt::Box& body, double dx);

} // namespace combat
