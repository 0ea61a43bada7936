// Blood stains left where flying blood strikes a wall or a platform.
#pragma once
#include "runtime/layer.hpp"

namespace effects {
/// A stain at (x, y) turned by `angle`, on `layer`; where the screen is already blood red it sits 2 or 4 px back
/// toward the side (side_x, side_y) instead, or is left out.
void blood_splatter_create(double side_x, double side_y, double x, double y, double angle, rt::Layer layer);
} // namespace effects
