#include "content/mansion/effects.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "runtime/random.hpp"

#include <algorithm>

namespace mansion {

void burst(rt::PartEmitter& se, double left, double right, double top, double bottom, rt::PartType type, double count)
{
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    rt::particle_emitter_region(se, left, right, top, bottom, rt::RegionShape::rectangle,
                                rt::RegionDistribution::linear);
    rt::particle_emitter_burst(se, type, count);
}

void burst_once(double left, double right, double top, double bottom, rt::PartType type, double count)
{
    rt::PartEmitter se;
    burst(se, left, right, top, bottom, type, count);
    rt::particle_emitter_destroy(se);
}

void trail(rt::PartEmitter& se, double x, double y, double r, rt::PartType type, int n)
{
    if (rt::irandom(n - 1) == 0) burst(se, x - r, x + r, y - r, y + r, type, 1);
}

void swell(rt::Instance& shot, int timer, int every)
{
    if (g::monster_pause) {
        shot.timers[timer] = 1;
        return;
    }
    shot.xscale = shot.yscale = std::min(1.0, shot.xscale + 0.1);
    if (shot.xscale < 1) shot.timers[timer] = every;
}

} // namespace mansion
