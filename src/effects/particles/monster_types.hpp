// Particle types of monsters: their shots, trails, bites, eggs, deaths and teleports, and the pieces that broken props
// throw.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace pt {
// Fiend
inline rt::PartType fiend_se;
// Cultist mage
inline rt::PartType cultist_mage_se;
// Monster healing
inline rt::PartType monster_heal_particle;
// Vampire
inline rt::PartType vampire_death;
// Red explosion
inline rt::PartType red_explode_particle;
inline rt::PartType red_explode_trail;
// Serpent
inline rt::PartType serpent_fireball_particle;
inline rt::PartType serpent_explosion_particle;
// Background hanger
inline rt::PartType bg_hanger_bone;
inline rt::PartType bg_hanger_trail;
// Cerberus
inline rt::PartType cerberus_explosion_particle;
inline rt::PartType cerberus_explosion_trail;
inline rt::PartType cerberus_appear;
// Gargoyle
inline rt::PartType gargoyle_fire_se;
inline rt::PartType gargoyle_break;
// Cacodemon
inline rt::PartType caco_se1;
inline rt::PartType caco_se2;
// Material pieces
inline rt::PartType wood_splinter;
inline rt::PartType ground_break;
inline rt::PartType plastic_piece;
inline rt::PartType marble_piece;
inline rt::PartType ice_piece;
inline rt::PartType toxic_waste_piece;
// Acid and slime
inline rt::PartType acid_se;
inline rt::PartType acid_puddle_particle;
inline rt::PartType viper_se;
inline rt::PartType acid_coffin1;
inline rt::PartType acid_coffin_trail;
inline rt::PartType acid_coffin2;
inline rt::PartType acid_coffin2_trail;
inline rt::PartType acid_drop_part;
inline rt::PartType acid_drop_trail;
// Imp
inline rt::PartType imp_se1;
inline rt::PartType imp_se2;
inline rt::PartType imp_bite;
// Lich
inline rt::PartType lich_se1;
inline rt::PartType lich_trail;
inline rt::PartType lich_se2;
inline rt::PartType lich_tp_particle;
// Maggots
inline rt::PartType maggot_se;
inline rt::PartType maggot_thorn;
inline rt::PartType maggot1_egg1;
inline rt::PartType maggot1_egg2;
inline rt::PartType maggot1_egg_trail1;
inline rt::PartType maggot2_egg1;
inline rt::PartType maggot2_egg2;
inline rt::PartType maggot2_egg_trail1;
// Leech egg
inline rt::PartType leech_egg1;
inline rt::PartType leech_egg2;
inline rt::PartType leech_egg_trail1;
// Spider egg
inline rt::PartType spider1_egg1;
inline rt::PartType spider1_egg2;
inline rt::PartType spider1_egg_trail1;
// Hive
inline rt::PartType hive_se1;
inline rt::PartType hive_se2;
inline rt::PartType hive_trail1;
// Death knight
inline rt::PartType d_k_swing;
inline rt::PartType d_k_death;
inline rt::PartType d_k_death_trail;
inline rt::PartType d_k_spirit_trail;
// Skull ward
inline rt::PartType skull_ward_fireball1;
inline rt::PartType skull_ward_fireball2;
// Cultist host
inline rt::PartType cultist_host_part;
inline rt::PartType cultist_host_trail;
// Buff totem
inline rt::PartType totem_worship;
inline rt::PartType totem_activate;
inline rt::PartType totem_buff;
// Heretic
inline rt::PartType heretic_fireball_trail;
inline rt::PartType heretic_fireball_small;
inline rt::PartType heretic_trap_se;
inline rt::PartType heretic_trap_destroy;
// Ice gargoyle
inline rt::PartType ice_gargoyle_trail;
inline rt::PartType ice_gargoyle_burst;
inline rt::PartType ice_gargoyle_spit;
// Carrier
inline rt::PartType carrier_trail1;
inline rt::PartType carrier_trail2;
inline rt::PartType carrier_explosion1;
inline rt::PartType carrier_explosion2;
inline rt::PartType carrier_spit;
} // namespace pt

namespace fx {
struct Row;
/// The table of the family, in the order its builder makes the types.
std::span<const Row> monster_rows();
} // namespace fx
