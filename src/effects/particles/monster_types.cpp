// Monsters: their shots, trails, bites, eggs, deaths and teleports, and the pieces that broken props throw.
#include "effects/particles/monster_types.hpp"

#include "effects/particles/particle_sprites.hpp"
#include "effects/particles/particle_table.hpp"

namespace fx {

// Supplies the particle definitions for monsters and broken props as a static table, built once
// and returned as a non-owning span. Parents link to children by pt object, not by row position,
// so red_explode_trail can name a type listed above it and viper_se one from its own group. Links
// go one level deep: no type used as a child here names a child itself. Most links use step with a
// count of 1, but cerberus_explosion_particle passes -10, and the two acid_coffin parents use
// death instead. Both egg types of a group share one trail row, so changing it alters both.
std::span<const Row> monster_rows()
{
    // clang-format off
    // type, sprite, frames, life, speed (min, max, change, wiggle), direction (min, max, wiggle), gravity, children
    static const Row rows[] = {
        // Fiend
        {MK_PART(fiend_se), spr_lightning_particle, anim, {12, 24}, {0.5, 1, -0.05}, {90}},
        // Cultist mage
        {MK_PART(cultist_mage_se), spr_cultist_mage_particle, anim, {20, 24}, {0.5, 5, -0.02}, {85, 95, 10}},
        // Monster healing
        {MK_PART(monster_heal_particle), spr_green_particle, still, {30, 40}, {2.5, 4, -0.1}, {75, 105, 20}},
        // Vampire
        {MK_PART(vampire_death), spr_red3_particle, anim, {60, 90}, {1, 4, -0.05}, {45, 135, 10}, up(0.005)},
        // Red explosion
        {MK_PART(red_explode_particle), spr_red_explode_particle, anim, {32, 48}, {0.1, 0.2}, {85, 95, 15}},
        {MK_PART(red_explode_trail), spr_red_particle, still, {4, 9}, {4, 8, 2}, {0, 359, 15}, {}, step(1, pt::red_explode_particle)},
        // Serpent
        {MK_PART(serpent_fireball_particle), spr_serpent_fireball_part, anim, {18}, {0}},
        {MK_PART(serpent_explosion_particle), spr_red_explode_particle, anim, {24, 30}, {0.2, 0.5, -0.02}, {30, 150, 15}, up(0.01)},
        // Background hanger
        {MK_PART(bg_hanger_bone), spr_bone_gib_small, rand, {24, 36}, {1, 2.2}, {0, 359}},
        {MK_PART(bg_hanger_trail), spr_red_particle, still, {24, 36}, {0}, {}, down(0.01)},
        // Cerberus
        {MK_PART(cerberus_explosion_particle), spr_white_particle, still, {18, 24}, {3, 3, -0.1}, {20, 160, 30}, up(0.05), step(-10, pt::cerberus_explosion_trail)},
        {MK_PART(cerberus_explosion_trail), spr_cerberus_fire_particle, anim, {20}, {0}},
        {MK_PART(cerberus_appear), spr_fire_particle, anim, {32, 40}, {0.1, 1}, {75, 105, 10}, up(0.05)},
        // Gargoyle
        {MK_PART(gargoyle_fire_se), spr_gargoyle_fireball_particle, anim, {24}, {0.1, 0.2}, {90}},
        {MK_PART(gargoyle_break), spr_grey_particle, still, {36, 48}, {0.2, 0.8, 0.02}, {270}},
        // Cacodemon
        {MK_PART(caco_se1), spr_caco_se, anim, {24}, {0.1, 0.3}, {0, 359}},
        {MK_PART(caco_se2), spr_caco_se, anim, {32}, {1, 4, -0.2}, {0, 359}},
        // Material pieces
        {MK_PART(wood_splinter), spr_wood_splinter, anim_rand, {36, 48}, {1, 2.2}, {20, 160}, down(0.1)},
        {MK_PART(ground_break), spr_ground_particle, anim_rand, {20, 30}, {0.7, 2.2}, {65, 115}, down(0.1)},
        {MK_PART(plastic_piece), spr_plastic_particle, rand, {36, 48}, {1, 2.2}, {20, 160}, down(0.1)},
        {MK_PART(marble_piece), spr_marble_particle, rand, {36, 48}, {1, 2.2}, {20, 160}, down(0.1)},
        {MK_PART(ice_piece), spr_ice_particle1, rand, {36, 48}, {1, 2.2}, {20, 160}, down(0.1)},
        {MK_PART(toxic_waste_piece), spr_toxic_waste_particle, rand, {32, 40}, {1, 2.2}, {20, 160}, down(0.1)},
        // Acid and slime
        {MK_PART(acid_se), spr_acid_blob, anim, {16}, {0.5, 1}, {90}},
        {MK_PART(acid_puddle_particle), spr_green_particle, still, {8, 16}, {0.5, 2, -0.05}, {90}},
        {MK_PART(viper_se), spr_green_particle, still, {10, 16}, {0.5, 2, -0.05}, {30, 150}, down(0.05), step(1, pt::acid_se)},
        {MK_PART(acid_coffin1), spr_green_particle, still, {15, 60}, {0}, {}, {}, death(1, pt::acid_coffin_trail)},
        {MK_PART(acid_coffin_trail), spr_dk_green_particle, still, {30, 60}, {0}, {}, down(0.02)},
        {MK_PART(acid_coffin2), spr_acid_blob, still, {1, 6}, {0}, {}, {}, death(1, pt::acid_coffin2_trail)},
        {MK_PART(acid_coffin2_trail), spr_acid_blob, anim, {20, 32}, {0}},
        {MK_PART(acid_drop_part), spr_green_particle, still, {24, 30}, {0.1, 0.4}, {260, 280}, down(0.1), step(1, pt::acid_drop_trail)},
        {MK_PART(acid_drop_trail), spr_green_particle, still, {12, 16}, {0}, {}, down(0.1)},
        // Imp
        {MK_PART(imp_se1), spr_fire_particle, anim, {16, 32}, {0}},
        {MK_PART(imp_se2), spr_yellow_particle, still, {12, 16}, {0.5, 2, -0.05}, {0, 359}, down(0.1), step(1, pt::imp_se1)},
        {MK_PART(imp_bite), spr_yellow_particle, still, {11, 14}, {1.5, 4, -0.1}, {0, 359}, down(0.1), step(1, pt::imp_se1)},
        // Lich
        {MK_PART(lich_se1), spr_green3_particle, anim, {24, 32}, {0, 0.5}, {0, 359, 90}},
        {MK_PART(lich_trail), spr_green_particle, still, {16}, {0}},
        {MK_PART(lich_se2), spr_green3_particle, still, {20, 24}, {1, 3, -0.1}, {0, 359}, down(0.1), step(1, pt::lich_trail)},
        {MK_PART(lich_tp_particle), spr_green_particle, still, {14, 28}, {1, 2, -0.05}, {90}},
        // Maggots
        {MK_PART(maggot_se), spr_green_particle, still, {20, 28}, {1, 4.25, -0.25}, {0, 359}},
        {MK_PART(maggot_thorn), spr_maggot2_thorn, anim, {24}, {4.25, 4.25, -0.25}, {0, 359}},
        {MK_PART(maggot1_egg1), spr_grey_particle, still, {16, 24}, {0.3, 2.5, -0.05}, {0, 360}, down(0.1), step(1, pt::maggot1_egg_trail1)},
        {MK_PART(maggot1_egg2), spr_dk_grey_particle, still, {15, 20}, {0.1, 0.4}, {260, 280}, down(0.1), step(1, pt::maggot1_egg_trail1)},
        {MK_PART(maggot1_egg_trail1), spr_dk_grey_particle, still, {12, 18}, {0}, {}, down(0.1)},
        {MK_PART(maggot2_egg1), spr_green_particle, still, {16, 24}, {0.3, 2.5, -0.05}, {0, 360}, down(0.1), step(1, pt::maggot2_egg_trail1)},
        {MK_PART(maggot2_egg2), spr_dk_green_particle, still, {15, 20}, {0.1, 0.4}, {260, 280}, down(0.1), step(1, pt::maggot2_egg_trail1)},
        {MK_PART(maggot2_egg_trail1), spr_dk_green_particle, still, {12, 18}, {0}, {}, down(0.1)},
        // Leech egg
        {MK_PART(leech_egg1), spr_magenta_particle, still, {16, 24}, {0.3, 2.5, -0.05}, {0, 360}, down(0.1), step(1, pt::leech_egg_trail1)},
        {MK_PART(leech_egg2), spr_dk_magenta_particle, still, {15, 20}, {0.1, 0.4}, {260, 280}, down(0.1), step(1, pt::leech_egg_trail1)},
        {MK_PART(leech_egg_trail1), spr_dk_magenta_particle, still, {12, 18}, {0}, {}, down(0.1)},
        // Spider egg
        {MK_PART(spider1_egg1), spr_grey_particle, still, {16, 24}, {0.3, 2.5, -0.05}, {0, 360}, down(0.1), step(1, pt::spider1_egg_trail1)},
        {MK_PART(spider1_egg2), spr_grey_particle, still, {15, 20}, {0.1, 0.4}, {260, 280}, down(0.1), step(1, pt::spider1_egg_trail1)},
        {MK_PART(spider1_egg_trail1), spr_grey_particle, still, {12, 18}, {0}, {}, down(0.1)},
        // Hive
        {MK_PART(hive_se1), spr_grey_particle, still, {16, 24}, {0.25, 3}, {240, 300}, {}, step(1, pt::hive_trail1)},
        {MK_PART(hive_se2), spr_grey_particle, still, {15, 20}, {0.1, 0.4}, {260, 280}, down(0.1), step(1, pt::hive_trail1)},
        {MK_PART(hive_trail1), spr_grey_particle, still, {10}, {0}, {}, down(0.1)},
        // Death knight
        {MK_PART(d_k_swing), spr_lightning_particle, anim, {30, 75}, {0}},
        {MK_PART(d_k_death), spr_green_particle, still, {40, 60}, {3, 6, -0.1}, {0, 359}, {}, step(1, pt::d_k_death_trail)},
        {MK_PART(d_k_death_trail), spr_dk_green_particle, still, {12}, {0}},
        {MK_PART(d_k_spirit_trail), spr_death_knight_spirit_particle, anim, {30}, {0}},
        // Skull ward
        {MK_PART(skull_ward_fireball1), spr_green3_particle, anim, {24}, {0.1, 0.3}, {270}},
        {MK_PART(skull_ward_fireball2), spr_green3_particle, anim, {24}, {1, 4, -0.2}, {0, 359}},
        // Cultist host
        {MK_PART(cultist_host_part), spr_red_particle, rand, {12, 36}, {2, 2.5, -0.08}, {0, 359}, down(0.025), step(1, pt::cultist_host_trail)},
        {MK_PART(cultist_host_trail), spr_dk_yellow_particle, still, {6, 12}, {0}},
        // Buff totem
        {MK_PART(totem_worship), spr_red_particle, still, {24, 32}, {1, 2.5, -0.02}, {90, 90, 5}},
        {MK_PART(totem_activate), spr_white_particle, still, {24, 40}, {2, 6, -0.02}, {0, 359}, up(0.01)},
        {MK_PART(totem_buff), spr_red_particle, still, {12, 20}, {1, 2, -0.05}, {90, 90, 5}},
        // Heretic
        {MK_PART(heretic_fireball_trail), spr_heretic_fireball_trail, anim, {30}, {0}},
        {MK_PART(heretic_fireball_small), spr_magenta_particle, anim, {45, 60}, {0.25, 1, -0.01}, {0, 359, 15}},
        {MK_PART(heretic_trap_se), spr_red_particle, still, {48, 80}, {0.05, 0.2, 0.01}, {90, 90, 15}},
        {MK_PART(heretic_trap_destroy), spr_red_particle, still, {48, 80}, {0.05, 0.8, -0.01}, {90, 90, 15}},
        // Ice gargoyle
        {MK_PART(ice_gargoyle_trail), spr_snow_particle, rand, {20, 40}, {0.1, 0.25}, {0, 359}},
        {MK_PART(ice_gargoyle_burst), spr_ice_particle1, rand, {12, 20}, {0.5, 2, -0.05}, {0, 359}, down(0.1)},
        {MK_PART(ice_gargoyle_spit), spr_snow_particle, rand, {16, 24}, {1, 4, -0.1}, {0, 359}},
        // Carrier
        {MK_PART(carrier_trail1), spr_carrier_particle, anim, {16, 20}, {1, 2, -0.4}, {0, 359, 20}},
        {MK_PART(carrier_trail2), spr_white_particle, still, {16, 20}, {0.25, 0.4, -0.02}, {0, 359, 20}},
        {MK_PART(carrier_explosion1), spr_red3_particle, anim, {30, 40}, {0.5, 3, -0.025}, {10, 170, 5}},
        {MK_PART(carrier_explosion2), spr_white_particle, anim, {30, 40}, {1, 5, -0.05}, {15, 165, 5}},
        {MK_PART(carrier_spit), spr_red3_particle, anim, {36, 60}, {1.5, 3, -0.2}, {0, 359, 5}, down(0.2)},
    };
    // clang-format on
    return rows;
}

} // namespace fx
