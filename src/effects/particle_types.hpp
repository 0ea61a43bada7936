// The shared particle types that the effect objects name. Each is made once at start-up by the particle
// builders; until then a handle is empty and bursting it does nothing.
#pragma once
#include "runtime/particles/particle_type.hpp"

namespace pt {
inline rt::PartType drop_dk_grey;     // a grey drip from the ceiling
inline rt::PartType electric_sparkle; // the sparks of a sparkle burst
} // namespace pt
