// Particle types of bosses: the effects of the boss fights, their minions, shots and props.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace pt {
// Infernalist
inline rt::PartType hellpriest_pillar_fire1;
inline rt::PartType hellpriest_appear;
inline rt::PartType hellpriest_attack_particle;
inline rt::PartType hellpriest_tp_particle;
// Frankenstein
inline rt::PartType frank_lightning1;
inline rt::PartType frank_ball_lightning1;
// Sheds frank_ball_lightning_trail, which has no speed of its own and stays where it was dropped
// for 16 steps.
inline rt::PartType frank_ball_lightning2;
inline rt::PartType frank_ball_lightning_trail;
// Its trail type lives 12 to 18 steps, so traces can remain for a moment after the piece itself
// has gone.
inline rt::PartType frank_generator_death1;
inline rt::PartType frank_generator_death_trail;
inline rt::PartType frank_generator_death2;
inline rt::PartType frank_lightning_damage;
// Scientist
inline rt::PartType cluster_green_burst;
inline rt::PartType cluster_red_burst;
inline rt::PartType cluster_grey_burst;
inline rt::PartType cluster_green_trail;
inline rt::PartType cluster_red_trail;
inline rt::PartType cluster_green_death;
inline rt::PartType cluster_red_death;
inline rt::PartType bomb_green_burst;
inline rt::PartType fire_green_burn;
inline rt::PartType cluster_death_trail;
// Flies at a fixed speed of 6 and sheds cluster_death_explosion_trail, which stands still for 24
// steps.
inline rt::PartType cluster_death_explosion;
inline rt::PartType cluster_death_burst;
inline rt::PartType cluster_death_explosion_trail;
inline rt::PartType glass_explosion1;
inline rt::PartType glass_explosion2;
// Baphometh
inline rt::PartType baph_trai1;
inline rt::PartType baph_death;
inline rt::PartType baph_lightning_se;
inline rt::PartType baph_tp_particle;
inline rt::PartType baph_spawn;
// Bone hands
inline rt::PartType bonehand_burrow;
inline rt::PartType bonehand_punch;
// Sheds bonehand_damage_trail, which starts without speed and is pulled down by gravity.
inline rt::PartType bonehand_damage;
inline rt::PartType bonehand_damage_trail;
inline rt::PartType bonehand_death;
inline rt::PartType bonehand_death_trail;
inline rt::PartType bone_fall;
// Bone dragon
inline rt::PartType bonedragon_wing_sparkle;
inline rt::PartType bonedragon_fire_particle;
inline rt::PartType bonedragon_lightning;
inline rt::PartType bonedragon_flame_prepare;
inline rt::PartType bonedragon_flame_attack;
inline rt::PartType bonedragon_bite_sparkle;
// Has the same motion and gravity as bonehand_death, but a different sprite and trail.
inline rt::PartType bonedragon_death;
// Shared by two fights: idol_fire_small sheds it too, so a change here also shows in the Rudezo
// Veru effects.
inline rt::PartType bonedragon_death_trail;
inline rt::PartType bonedragon_death_burst;
// Meta
inline rt::PartType meta_fireball_particle;
inline rt::PartType meta_fireball_wall_particle;
inline rt::PartType meta_container_particle;
// Its child blood_trail4 belongs to the damage family, whose builder has to run before the enemy
// one.
inline rt::PartType meta_blood1_particle;
// Sheds blood1 of the damage family, which in turn sheds blood_trail1, so each drop starts a chain
// two levels deep.
inline rt::PartType meta_blood2_particle;
// Train
inline rt::PartType train_cell_trail;
// Its child hive_trail1 comes from the monster table, which the enemy builder defines just before
// this one.
inline rt::PartType train_blob_out;
// Kraken
inline rt::PartType kraken_bone_small;
inline rt::PartType kraken_bone_big;
inline rt::PartType kraken_fire1_prepare;
// Sheds imp_se1 of the monster table, so restyling that flame changes this shot as well.
inline rt::PartType kraken_fire1_part;
inline rt::PartType kraken_fire2_prepare;
// Keeps its trail within the family, in kraken_fire2_trail, unlike the first fire.
inline rt::PartType kraken_fire2_part;
inline rt::PartType kraken_fire2_trail;
// Rudezo Veru
inline rt::PartType idol_dust;
// Loses 0.05 speed a step: the slowest, at 2, would need 40 steps to stop but lives 30 at most.
inline rt::PartType idol_damage;
inline rt::PartType idol_trail1;
inline rt::PartType idol_shard_big;
inline rt::PartType idol_fire_big;
inline rt::PartType idol_fire_small;
inline rt::PartType idol_fire_trail;
inline rt::PartType idol_fire_burn1;
inline rt::PartType idol_fire_burn2;
// Loses 0.1 speed a step, so a piece that starts at 4 has used up its starting speed after 40
// steps, the shortest life it can have.
inline rt::PartType idol_fire_death;
inline rt::PartType idol_fire_death_trail;
inline rt::PartType idol_ball_trail;
inline rt::PartType idol_ball_explosion;
} // namespace pt

namespace fx {
// The forward declaration is enough to declare the function below; code that walks the rows needs
// the full type.
struct Row;
/// The table of the family, in the order its builder makes the types.
std::span<const Row> boss_rows();
} // namespace fx
