// The five particle systems that live for the whole run, each drawn at its layer's depth.
#pragma once
#include "runtime/particles/particles.hpp"

namespace g {
// Not saved globals: systems and their particles stay outside a snapshot.
inline rt::PartSystem menu_system1, blood_system1, se_system1, se_system2, bg_system1;
} // namespace g

namespace core {
/// The layer of each system: "Menu_Particles" 5, "Blood_Particles" 85, "Monster_Particles" 80,
/// "Player_Particles" 55, "BG_Particles" 600.
void create_menu_and_blood_systems();
void create_level_systems();
/// Makes each system's layer when the room lacks it and puts the system there.
void place_particle_systems();
/// Clears the blood, monster, hero and background particles (the menu's stay).
void clear_level_particles();
/// The same, with their emitters destroyed as well.
void clear_level_particles_and_emitters();
} // namespace core
