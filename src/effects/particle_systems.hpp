// The five particle systems that live for the whole run. Each sits on a room layer of its own name at a fixed
// depth (a lower depth draws in front); a system keeps its depth across rooms, and the layer is made again
// wherever the game puts a system back onto it.
#pragma once
#include "runtime/particles/particles.hpp"

#include <span>

namespace g {
// Not saved: systems and their particles stay outside a snapshot, so a quick-load leaves them as they are.
inline rt::PartSystem menu_system1;  ///< over the play picture: the game-over curtain, the mission stamp, the sigil
inline rt::PartSystem se_system2;    ///< hero effects and pickups
inline rt::PartSystem se_system1;    ///< monsters, bosses, elites and level hazards
inline rt::PartSystem blood_system1; ///< blood, armour shards and ash of ordinary monsters and of the hero
inline rt::PartSystem bg_system1;    ///< background ambience: drips, rain, fires, flows, the checkpoint's glow
} // namespace g

namespace fx {

struct SystemPlace {
    rt::PartSystem* system;
    const char* layer;
    double depth;
};

/// Every system with its layer, in the order the game puts them back: menu, blood, monster, player, background.
std::span<const SystemPlace> particle_system_places();

/// Makes the system's layer when the room lacks it and the system when it does not exist yet, and puts the system
/// on the layer.
void create_particle_system(const SystemPlace& place);

} // namespace fx

/// For each of the five systems in turn: makes its layer when the room has none of that name and moves the system
/// onto it. What the level controller does after every quick-save and quick-load.
void place_particle_systems();

/// Removes every particle of the blood, monster, hero and background systems at once; the menu's stay.
void clear_level_particles();

/// The same, and destroys every emitter of those four systems: what leaving a level room or the hub does.
void clear_level_particles_and_emitters();
