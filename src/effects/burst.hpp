// One-off bursts of particles over a region: the emitter takes the region, then makes every type at once.
//
//     fx::burst(emitter, fx::ellipse(box()), {{t.elite_shield1, 60}, {t.elite_shield2, 15}});
//     fx::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::frank_lightning_damage, 100);
//
// Corners are left, top, right, bottom, in either order; a line runs from the first corner to the second.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <initializer_list>

namespace fx {

/// Where a burst's particles start.
struct Region {
    double left = 0, top = 0, right = 0, bottom = 0;
    rt::RegionShape shape = rt::RegionShape::rectangle;
    rt::RegionDistribution spread = rt::RegionDistribution::linear;

    /// The same region with its particles clustered toward the centre.
    constexpr Region gaussian() const { return with(rt::RegionDistribution::gaussian); }
    /// The same region with its particles pushed toward the edge.
    constexpr Region inverse_gaussian() const { return with(rt::RegionDistribution::inverse_gaussian); }

private:
    constexpr Region with(rt::RegionDistribution d) const
    {
        Region r = *this;
        r.spread = d;
        return r;
    }
};

constexpr Region rectangle(double left, double top, double right, double bottom)
{
    return {left, top, right, bottom, rt::RegionShape::rectangle};
}
constexpr Region rectangle(const rt::Box& b) { return rectangle(b.left, b.top, b.right, b.bottom); }
constexpr Region ellipse(double left, double top, double right, double bottom)
{
    return {left, top, right, bottom, rt::RegionShape::ellipse};
}
constexpr Region ellipse(const rt::Box& b) { return ellipse(b.left, b.top, b.right, b.bottom); }
constexpr Region diamond(double left, double top, double right, double bottom)
{
    return {left, top, right, bottom, rt::RegionShape::diamond};
}
constexpr Region line(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, rt::RegionShape::line}; }

/// How many particles of one type.
struct Amount {
    rt::PartType type;
    double count;
};

/// Gives the emitter the region (it keeps it for any later stream) and makes `count` particles of a type.
void burst(rt::PartEmitter e, const Region& region, rt::PartType type, double count);
/// The same with several types, made in the order given.
void burst(rt::PartEmitter e, const Region& region, std::initializer_list<Amount> amounts);
/// Gives the emitter the region without making anything: for a stream or for bursts that wait on a condition.
void aim(rt::PartEmitter e, const Region& region);

} // namespace fx
