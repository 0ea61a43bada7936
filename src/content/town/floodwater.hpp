// The floodwater a town piece stands in: the water surface over a point, whether the point lies in the surface
// strip itself or in the depth the water fills below it.
#pragma once

struct water1;

namespace town {
/// The water whose surface spans x and whose depth reaches down to y; none when the point is dry.
water1* water_over(double x, double y);
} // namespace town
