// What the town's lobbed shots (the serpent's fireballs, the mimic's blobs) share: falling, they come down on the
// first one-way floor at or below the level they were aimed at, and fall through any above it.
#pragma once
#include "combat/terrain_classes.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

namespace town {

/// Whether a shot at (fx, fy) falling by v this step lands on a platform at or below `aimed_at`.
inline bool lands_on_platform(const rt::Instance& shot, double fx, double fy, double v, double aimed_at)
{
    return v > 0 && aimed_at <= fy + v && rt::world().place(shot, rt::Class::of<platform>(), fx, fy + v);
}

/// One step of a shot's flight by (h, v) from its exact place (fx, fy): true when it lands on a platform, having
/// come down onto it; else it has moved on both ways. Its pixel place follows the exact one, rounded.
inline bool fly(rt::Instance& shot, double& fx, double& fy, double h, double v, double aimed_at)
{
    if (lands_on_platform(shot, fx, fy, v, aimed_at)) {
        fy += v;
        shot.y = rt::round(fy);
        return true;
    }
    fx += h, fy += v;
    shot.x = rt::round(fx), shot.y = rt::round(fy);
    return false;
}

} // namespace town
