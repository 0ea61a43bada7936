// Bosses: the effects of the boss fights, their minions, shots and props.
#include "effects/particles/boss_types.hpp"

#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"

#include "effects/particles/particle_sprites.hpp"
#include "effects/particles/particle_table.hpp"

namespace fx {

// The rows are static, so the span stays valid after the return and repeated calls give the same
// table. Columns go by position: an empty pair of braces holds the place of a skipped column, as
// in idol_fire_burn1, which skips speed and direction to reach its gravity. A direction range may
// run past 360 to cross zero: 135 to 405 in bonedragon_bite_sparkle covers 270 degrees, ending at
// 45. Rows may name children from the damage and monster tables, which the builders define before
// this one. Only glass_explosion1 fills the two columns after the children.
std::span<const Row> boss_rows()
{
    // clang-format off
    // type, sprite, frames, life, speed (min, max, change, wiggle), direction (min, max, wiggle), gravity, children
    static const Row rows[] = {
        // Infernalist
        {MK_PART(hellpriest_pillar_fire1), spr_fire3_particle, anim, {80, 120}, {3, 6, -0.1}, {85, 95, 20}},
        {MK_PART(hellpriest_appear), spr_white_particle, still, {45, 80}, {1, 4, -0.05}, {0, 0, 10}},
        {MK_PART(hellpriest_attack_particle), spr_lightning3_particle, anim, {30, 90}, {0.5, 1, -0.05}, {0, 359, 30}},
        {MK_PART(hellpriest_tp_particle), spr_white_particle, still, {30, 36}, {1.5, 3, -0.1}, {0, 359}},
        // Frankenstein
        {MK_PART(frank_lightning1), spr_cyan_particle, still, {20, 28}, {1, 3}, {80, 100}},
        {MK_PART(frank_ball_lightning1), spr_cyan_particle, still, {30, 32}, {0.1, 0.2}, {0, 359}},
        {MK_PART(frank_ball_lightning2), spr_white_particle, still, {24, 40}, {1, 4, -0.05}, {0, 359}, {}, step(1, pt::frank_ball_lightning_trail)},
        {MK_PART(frank_ball_lightning_trail), spr_shock_particle, anim, {16}},
        {MK_PART(frank_generator_death1), spr_lightning3_particle, still, {20, 48}, {1.5, 4}, {0, 359}, down(0.1), step(1, pt::frank_generator_death_trail)},
        {MK_PART(frank_generator_death_trail), spr_lightning_m_particle, anim, {12, 18}, {0, 0.1}},
        {MK_PART(frank_generator_death2), spr_white_particle, still, {16, 40}, {0.25, 3}, {0, 359}},
        {MK_PART(frank_lightning_damage), spr_cyan_particle, still, {20, 40}, {2, 5, -0.05}, {0, 359}},
        // Scientist
        {MK_PART(cluster_green_burst), spr_green_particle, still, {20, 28}, {2, 5, -0.2}, {0, 359}},
        {MK_PART(cluster_red_burst), spr_red_particle, still, {28, 36}, {2, 5, -0.2}, {0, 359}},
        {MK_PART(cluster_grey_burst), spr_grey_fire_particle, anim, {24, 30}, {2, 8, -0.2}, {30, 150}},
        {MK_PART(cluster_green_trail), spr_green_particle, still, {24, 28}, {0}},
        {MK_PART(cluster_red_trail), spr_red_particle, still, {24, 28}, {0}},
        {MK_PART(cluster_green_death), spr_green3_particle, anim, {30, 48}, {0.5, 3, -0.05}, {0, 359, 15}},
        {MK_PART(cluster_red_death), spr_red3_particle, anim, {30, 48}, {0.5, 3, -0.05}, {0, 359, 15}},
        {MK_PART(bomb_green_burst), spr_green_fire_particle, anim, {24, 30}, {2, 8, -0.2}, {10, 170}},
        {MK_PART(fire_green_burn), spr_green3_particle, anim, {30, 36}, {5, 10, -0.1}, {75, 105}},
        {MK_PART(cluster_death_trail), spr_red3_particle, anim, {20}, {0.1, 0.2}, {75, 105}},
        {MK_PART(cluster_death_explosion), spr_white_particle, still, {12, 30}, {6}, {0, 359, 30}, {}, step(-6, pt::cluster_death_explosion_trail)},
        {MK_PART(cluster_death_burst), spr_red3_particle, anim, {120, 180}, {5, 9, -0.25}, {0, 359, 30}},
        {MK_PART(cluster_death_explosion_trail), spr_explosion_particle, anim, {24}, {0}},
        {MK_PART(glass_explosion1), spr_glass_shard_particle, cycle_rand, {150, 250}, {0.5, 0.7, -0.002}, {0, 359}, down(0.002), {}, {0, 359, 2}, {0.5, 1}},
        {MK_PART(glass_explosion2), spr_blue_particle, still, {150, 200}, {0.4, 0.8, -0.002}, {0, 359}, down(0.002)},
        // Baphometh
        {MK_PART(baph_trai1), spr_baph_missile_particle, anim, {24}, {0}},
        {MK_PART(baph_death), spr_green_particle, still, {16, 120}, {0, 0.025, 0, 0.01}, {270, 270, 60}},
        {MK_PART(baph_lightning_se), spr_green3_particle, anim, {20, 30}, {1, 3, -0.05}, {45, 135, 10}},
        {MK_PART(baph_tp_particle), spr_cyan_particle, still, {12, 16}, {2, 3, -0.2}, {0, 359}, up(0.1)},
        {MK_PART(baph_spawn), spr_cyan_particle, still, {30}, {0, 0.05, 0, 0.05}, {0, 359, 60}},
        // Bone hands
        {MK_PART(bonehand_burrow), spr_bone_gib_small, rand, {36, 48}, {0.8, 1.5}, {80, 100}, down(0.1)},
        {MK_PART(bonehand_punch), spr_bone_gib_small, rand, {60, 120}, {2, 8}, {85, 95}, down(0.125)},
        {MK_PART(bonehand_damage), spr_white_particle, still, {20, 30}, {2, 6, -0.1}, {0, 359}, down(0.12), step(1, pt::bonehand_damage_trail)},
        {MK_PART(bonehand_damage_trail), spr_green_particle, still, {10}, {0}, {}, down(0.1)},
        {MK_PART(bonehand_death), spr_green3_particle, still, {30, 45}, {2, 6, -0.1}, {0, 359}, down(0.12), step(1, pt::bonehand_death_trail)},
        {MK_PART(bonehand_death_trail), spr_green_fire_particle, anim, {20, 40}, {0, 0.1, -0.05}, {}, down(0.1)},
        {MK_PART(bone_fall), spr_bone_gib_small, rand, {36, 48}, {1, 2.2}, {267, 273}},
        // Bone dragon
        {MK_PART(bonedragon_wing_sparkle), spr_bonedragon_stab_particle, rand, {8, 16}, {1, 6, -0.2}, {30, 150}},
        {MK_PART(bonedragon_fire_particle), spr_bonedragon_fire_particle, anim, {12, 20}, {0.5, 2}, {90, 90, 10}},
        {MK_PART(bonedragon_lightning), spr_red3_particle, anim, {20, 30}, {0.25, 3, -0.05}, {45, 135, 10}},
        {MK_PART(bonedragon_flame_prepare), spr_red3_particle, anim, {24, 32}, {2, 5, -0.1}, {}, up(0.2)},
        {MK_PART(bonedragon_flame_attack), spr_red3_particle, still, {10, 16}, {1, 6, -0.02}},
        {MK_PART(bonedragon_bite_sparkle), spr_bonedragon_stab_particle, rand, {12, 16}, {1, 6, -0.2}, {135, 405}},
        {MK_PART(bonedragon_death), spr_red3_particle, still, {30, 45}, {2, 6, -0.1}, {0, 359}, down(0.12), step(1, pt::bonedragon_death_trail)},
        {MK_PART(bonedragon_death_trail), spr_fire2_particle, anim, {20, 40}, {0, 0.1, -0.05}, {}, down(0.1)},
        {MK_PART(bonedragon_death_burst), spr_red3_particle, anim, {30, 60}, {2, 5, -0.02}, {0, 359}},
        // Meta
        {MK_PART(meta_fireball_particle), spr_caco_se, anim, {60, 120}, {0.1, 0.3}, {0, 359}},
        {MK_PART(meta_fireball_wall_particle), spr_silver_particle, anim, {90, 120}, {0.025, 0.1, -2}, {0, 359}},
        {MK_PART(meta_container_particle), spr_green_explode_particle, anim, {32, 48}, {0.1, 0.25}, {85, 95, 15}},
        {MK_PART(meta_blood1_particle), spr_blood_trail1, anim, {60, 90}, {4, 6, -0.02}, {84, 96}, down(0.1), step(1, pt::blood_trail4)},
        {MK_PART(meta_blood2_particle), spr_dk_red_particle, still, {60, 90}, {4, 6, -0.02}, {70, 110}, down(0.1), step(1, pt::blood1)},
        // Train
        {MK_PART(train_cell_trail), spr_train_cell_part, anim, {16}, {0}},
        {MK_PART(train_blob_out), spr_grey_particle, still, {28, 36}, {2, 2.5, -0.1}, {0, 359}, down(0.1), step(1, pt::hive_trail1)},
        // Kraken
        {MK_PART(kraken_bone_small), spr_plastic_particle, rand, {120}, {4, 7}, {85, 95}, down(0.1)},
        {MK_PART(kraken_bone_big), spr_kraken_platform_bone, anim_rand, {120}, {3, 6}, {85, 95}, down(0.1)},
        {MK_PART(kraken_fire1_prepare), spr_fire3_particle, anim, {24, 30}, {2, 4.5, -0.1}, {}, up(0.15)},
        {MK_PART(kraken_fire1_part), spr_fire3_particle, still, {12, 24}, {2, 6, -0.2}, {}, down(0.02), step(1, pt::imp_se1)},
        {MK_PART(kraken_fire2_prepare), spr_green3_particle, anim, {24, 30}, {2, 4.5, -0.1}, {}, up(0.15)},
        {MK_PART(kraken_fire2_part), spr_green3_particle, still, {24, 30}, {2, 3}, {}, {}, step(1, pt::kraken_fire2_trail)},
        {MK_PART(kraken_fire2_trail), spr_green_fire_particle, anim, {24, 30}},
        // Rudezo Veru
        {MK_PART(idol_dust), spr_yellow_particle, anim, {30, 120}, {0.5, 6, 0.05}, {265, 275}},
        {MK_PART(idol_damage), spr_white_particle, anim, {20, 30}, {2, 6, -0.05}, {0, 359}, down(0.08), step(1, pt::idol_trail1)},
        {MK_PART(idol_trail1), spr_gold_particle, anim, {10}, {}, {}, down(0.1)},
        {MK_PART(idol_shard_big), spr_gold_shard_particle, rand, {40, 120}, {0.6, 2}, {20, 160}, down(0.1)},
        {MK_PART(idol_fire_big), spr_idol_fire_part_big, anim, {60, 75}, {2.5, 5, -0.1}, {15, 165, 15}, down(0.12)},
        {MK_PART(idol_fire_small), spr_red3_particle, anim, {60, 75}, {2.5, 5, -0.1}, {15, 165}, down(0.12), step(1, pt::bonedragon_death_trail)},
        {MK_PART(idol_fire_trail), spr_red3_particle, anim, {20, 40}, {0, 0.1, -0.05}, {}, down(0.1)},
        {MK_PART(idol_fire_burn1), spr_red3_particle, anim, {30, 90}, {}, {}, up(0.2)},
        {MK_PART(idol_fire_burn2), spr_fire2_particle, anim, {30, 90}, {}, {}, up(0.25)},
        {MK_PART(idol_fire_death), spr_white_particle, still, {40, 60}, {4, 8, -0.1}, {0, 359}, down(0.02), step(1, pt::idol_fire_death_trail)},
        {MK_PART(idol_fire_death_trail), spr_idol_fire_part_big, anim, {30, 60}, {0, 0.1}},
        {MK_PART(idol_ball_trail), spr_idol_ball_blue_particle1, anim, {24}},
        {MK_PART(idol_ball_explosion), spr_silver3_particle, anim, {40, 48}, {2, 6, -0.1}, {5, 175}},
    };
    // clang-format on
    return rows;
}

} // namespace fx
