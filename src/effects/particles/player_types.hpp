// Particle types of the heroes' attacks, empowerment and Retribution, the pickups that glitter and burst when taken,
// and the Vault sigil's glitter.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace pt {
inline rt::PartType cow_ult;
inline rt::PartType player_hit;
inline rt::PartType empower_trail;
inline rt::PartType empower_burst;
inline rt::PartType empower;
inline rt::PartType cow_shot;
inline rt::PartType cow_colt;
inline rt::PartType hunter_explosion;
inline rt::PartType sorc_light;
inline rt::PartType sorc_attack_particle;
inline rt::PartType sorc_spark;
inline rt::PartType sorc_melee;
inline rt::PartType war_fire1;
inline rt::PartType war_fire1_trail;
inline rt::PartType war_fire2;
inline rt::PartType war_fire3;
inline rt::PartType war_ghost1;
inline rt::PartType war_melee;
inline rt::PartType reptile_ult_spark;
inline rt::PartType reptile_ult_end1;
inline rt::PartType reptile_ult_end2;
inline rt::PartType empower_trail_ww;
inline rt::PartType empower_burst_ww;
inline rt::PartType ww_ult_bite;
inline rt::PartType bonus_score_taken;
inline rt::PartType special_up;
inline rt::PartType silver_glow;
inline rt::PartType silver_glow_up;
inline rt::PartType silver_trail;
inline rt::PartType bonus_blood;
inline rt::PartType sigil_up;
inline rt::PartType soul_burst1;
inline rt::PartType soul_burst2;
inline rt::PartType soul_burn;
} // namespace pt

namespace fx {
struct Row;
/// The table of the family, in the order its builder makes the types.
std::span<const Row> player_rows();
} // namespace fx
