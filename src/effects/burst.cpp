/*
 * Places an emitter over a region and fires particles from it. The region is set once, before the
 * first type, so all types in a list share it; an empty list still moves the emitter.
 */
#include "effects/burst.hpp"

namespace fx {

void aim(rt::PartEmitter e, const Region& r)
{
    rt::particle_emitter_region(e, r.left, r.right, r.top, r.bottom, r.shape, r.spread);
}

void burst(rt::PartEmitter e, const Region& region, rt::PartType type, double count)
{
    aim(e, region);
    rt::particle_emitter_burst(e, type, count);
}

void burst(rt::PartEmitter e, const Region& region, std::initializer_list<Amount> amounts)
{
    aim(e, region);
    for (const Amount& a : amounts) rt::particle_emitter_burst(e, a.type, a.count);
}

} // namespace fx
