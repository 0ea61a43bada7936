// Particle types of elite monsters: each kind's aura, the cloud it bursts out of its marker in and the one it dies in,
// and the effects of the elite behaviours (fire patches, shields, lightning strikes, acid bombs, blood summons,
// spikes).
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace pt {
inline rt::PartType elite_fire_start;
inline rt::PartType elite_fire_particle;
inline rt::PartType elite_fire_big;
inline rt::PartType elite_mage_se;
inline rt::PartType elite_shield_start;
inline rt::PartType elite_shield_big;
inline rt::PartType elite_armor;
inline rt::PartType elite_shield1;
inline rt::PartType elite_shield2;
inline rt::PartType elite_shock_start;
inline rt::PartType elite_ball_shock;
inline rt::PartType elite_shock_particle;
inline rt::PartType elite_aftershock;
inline rt::PartType elite_spike_particle;
inline rt::PartType elite_spike1;
inline rt::PartType elite_spike_trail;
inline rt::PartType elite_spike_trail1;
inline rt::PartType elite_spike_big;
inline rt::PartType elite_spike_green;
inline rt::PartType elite_spike_trail_green;
inline rt::PartType elite_bomb_start;
inline rt::PartType elite_bomb;
inline rt::PartType elite_bomb_big;
inline rt::PartType elite_bomb_fuse;
inline rt::PartType elite_phantom1;
inline rt::PartType elite_phantom2;
inline rt::PartType elite_phantom;
inline rt::PartType elite_blood_start;
inline rt::PartType elite_blood;
inline rt::PartType elite_blood_explosion;
inline rt::PartType elite_stone;
inline rt::PartType elite_stone_big;
inline rt::PartType elite_stone_small;
inline rt::PartType elite_clone1;
inline rt::PartType elite_clone2;
inline rt::PartType elite_clone;
inline rt::PartType elite_clone_trail;
} // namespace pt

namespace fx {
struct Row;
/// The table of the family, in the order its builder makes the types.
std::span<const Row> elite_rows();
} // namespace fx
