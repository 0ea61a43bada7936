/*
 * Particle bursts all pass through mansion::burst, which makes the emitter when it is missing;
 * trail adds a random draw before it. swell works apart from them, re-arming the shot's own timer
 * until it is full-grown.
 */
#include "content/mansion/effects.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/random.hpp"

#include <algorithm>

namespace mansion {

void burst(rt::PartEmitter& se, const fx::Region& region, rt::PartType type, double count)
{
    // The handle is a reference, so a new emitter stays with the caller, who must free it.
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    fx::burst(se, region, type, count);
}

void burst_once(const fx::Region& region, rt::PartType type, double count)
{
    rt::PartEmitter se;
    mansion::burst(se, region, type, count);
    rt::particle_emitter_destroy(se);
}

void trail(rt::PartEmitter& se, double x, double y, double r, rt::PartType type, int n)
{
    // The draw runs from 0 to n - 1, so n must be at least 1.
    if (rt::irandom(n - 1) == 0) mansion::burst(se, fx::rectangle(x - r, y - r, x + r, y + r), type, 1);
}

void swell(rt::Instance& shot, int timer, int every)
{
    if (g::monster_pause) {
        // Tries again next step, so a pause delays the growth without ending it.
        shot.timers[timer] = 1;
        return;
    }
    shot.xscale = shot.yscale = std::min(1.0, shot.xscale + 0.1);
    if (shot.xscale < 1) shot.timers[timer] = every;
}

} // namespace mansion
