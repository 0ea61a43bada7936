// The blood and ash of hits and deaths, and the blood rain of the game-over sequence: particle types shared
// by every user. Built once at start-up, after the particle systems.
#pragma once
#include "runtime/particles/particles.hpp"

namespace pt {
inline rt::PartType blood1, blood2, blood3, blood4, blood_trail1, blood_trail3, drop_dk_red;
inline rt::PartType ash_fire_trail, ash_shock, ash2, ash3;
inline rt::PartType blood_gameover;
} // namespace pt

namespace effects {
void damage_particles_create();
void game_over_particles_create();
} // namespace effects
