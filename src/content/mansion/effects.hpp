// Small effect helpers shared by the mansion's laboratory: bursts through an emitter that is made again when a
// quick-load has left its handle stale, and the slow swelling of the scientist's orbs and clusters.
#pragma once
#include "effects/burst.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

namespace mansion {
/// Bursts `count` particles of a type over a region through an emitter, made first if it is gone.
void burst(rt::PartEmitter& se, const fx::Region& region, rt::PartType type, double count);
/// The same through an emitter of its own, freed at once: for a shot's burst on creation.
void burst_once(const fx::Region& region, rt::PartType type, double count);
/// A 1-in-n chance of one particle within `r` px of a point.
void trail(rt::PartEmitter& se, double x, double y, double r, rt::PartType type, int n);
/// One swell of a shot that grows by a tenth every `every` steps up to full size, on its timer `timer`; the
/// swell waits while the monsters are paused.
void swell(rt::Instance& shot, int timer, int every);
} // namespace mansion
