// Particle types of hits and deaths: the blood of monsters and of the hero, the shards of a hit that armour stops, bone
// splinters, the ash and embers of a monster killed by fire or lightning, and the game-over blood curtain.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace pt {
inline rt::PartType blood1;
inline rt::PartType blood2;
inline rt::PartType blood3;
inline rt::PartType blood4;
inline rt::PartType blood_trail1;
inline rt::PartType blood_trail2;
inline rt::PartType blood_trail3;
inline rt::PartType blood_trail4;
inline rt::PartType armor1;
inline rt::PartType armor2;
inline rt::PartType armor3;
inline rt::PartType boneshard_big;
inline rt::PartType boneshard_small;
inline rt::PartType ash1;
inline rt::PartType ash2;
inline rt::PartType ash3;
inline rt::PartType ash_fire;
inline rt::PartType ash_fire_trail;
inline rt::PartType ash_shock;
// The game-over curtain
inline rt::PartType blood_gameover;
inline rt::PartType blood_gameover_trail;
} // namespace pt

namespace fx {
struct Row;
/// The table of the family, in the order its builder makes the types.
std::span<const Row> damage_rows();
std::span<const Row> game_over_rows();
} // namespace fx
