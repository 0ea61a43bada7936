// The arithmetic the game's rules are written in: reals everywhere, degrees counter-clockwise, y down.
#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

/// Division that truncates toward zero, on reals too: div(-7, 2) == -3, div(7.5, 2) == 3.
inline double div(double a, double b) { return b == 0 ? 0 : std::trunc(a / b); }
/// The remainder that goes with div: its sign is the dividend's.
inline double mod(double a, double b) { return b == 0 ? 0 : std::fmod(a, b); }
/// Rounding half to even: round(0.5) == 0, round(1.5) == 2, round(-2.5) == -2.
inline double round(double v)
{
    double r = std::round(v);
    if (std::abs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}
inline double frac(double v) { return v - std::trunc(v); }
inline double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
inline double clamp(double v, double lo, double hi) { return lo <= hi ? std::clamp(v, lo, hi) : std::clamp(v, hi, lo); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
/// An index into n things, wrapped: wrap(-1, 4) == 3.
inline int wrap(int i, int n)
{
    if (n <= 0) return 0;
    int r = i % n;
    return r < 0 ? r + n : r;
}
inline int wrap_frame(double image, int frames) { return wrap(static_cast<int>(std::floor(image)), frames); }

inline double degrees_to_radians(double d) { return d * std::numbers::pi / 180.0; }
inline double radians_to_degrees(double r) { return r * 180.0 / std::numbers::pi; }
inline double dcos(double degrees) { return std::cos(degrees_to_radians(degrees)); }
inline double dsin(double degrees) { return std::sin(degrees_to_radians(degrees)); }
/// The x and y parts of a vector `length` long pointing `direction` degrees counter-clockwise from right.
inline double lengthdir_x(double length, double direction) { return length * dcos(direction); }
inline double lengthdir_y(double length, double direction) { return -length * dsin(direction); }
/// The direction from one point to another, 0 to 360 degrees, counter-clockwise with y pointing down.
inline double point_direction(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2) return 0;
    double d = radians_to_degrees(std::atan2(y1 - y2, x2 - x1));
    return d < 0 ? d + 360 : d;
}
inline double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
/// The signed turn from b to a, -180 to 180 degrees.
inline double angle_difference(double a, double b)
{
    double d = std::fmod(a - b + 540.0, 360.0);
    if (d < 0) d += 360;
    return d - 180;
}
inline double wrap_degrees(double d)
{
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360 : d;
}

} // namespace rt
