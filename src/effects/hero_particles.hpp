// Particle types of the hero's own effects, shared by every user; built once at start-up.
#pragma once
#include "runtime/particles/particles.hpp"

namespace pt {
/// Splinters of light thrown off a hit hero; the empower aura's sparks; yellow sparks rising at a full Wrath bar.
inline rt::PartType player_hit, empower, cow_ult;
} // namespace pt

namespace effects {
void player_particles_create();
}
