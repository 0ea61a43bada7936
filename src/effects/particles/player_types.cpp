// The heroes' attacks, empowerment and Retribution, the pickups that glitter and burst when taken, and the
// Vault sigil's glitter.
#include "effects/particles/player_types.hpp"

#include "effects/particles/monster_types.hpp"

#include "effects/particles/particle_sprites.hpp"
#include "effects/particles/particle_table.hpp"

namespace fx {

// The rows are a function-local static, built on the first call, so the returned span stays valid
// afterwards. They hold the addresses of the handles, not their contents, so the table may be read
// before a type is made. Fields left off the end keep Row's defaults, and an empty pair of braces
// holds gravity's place where a child follows. In player_hit, speed {2, 5, -0.2} starts between 2
// and 5 px per step and loses 0.2 each step. Row order is free within the table, but special_up
// links imp_se1, which has no row here and must be made earlier, or apply throws.
std::span<const Row> player_rows()
{
    // clang-format off
    // type, sprite, frames, life, speed (min, max, change, wiggle), direction (min, max, wiggle), gravity, children
    static const Row rows[] = {
        {MK_PART(cow_ult), spr_yellow_particle, still, {16, 24}, {1, 3, -0.1}, {90, 90, 5}},
        {MK_PART(player_hit), spr_white_particle, still, {20, 24}, {2, 5, -0.2}, {0, 359}},
        {MK_PART(empower_trail), spr_fire_particle, anim, {24, 32}, {0}},
        {MK_PART(empower_burst), spr_yellow_particle, still, {24, 30}, {2, 10, -0.25}, {0, 359}, {}, step(1, pt::empower_trail)},
        {MK_PART(empower), spr_shot_particle, anim, {24, 32}, {1, 3, -0.1}, {90, 90, 5}},
        {MK_PART(cow_shot), spr_shot_particle, anim, {16, 25}, {1, 2.5, -0.1}, {0, 359, 30}},
        {MK_PART(cow_colt), spr_colt_particle, anim, {16, 25}, {1, 4, -0.1}, {0, 359, 30}},
        {MK_PART(hunter_explosion), spr_yellow_particle, still, {20, 332}, {1, 5, -0.05}, {0, 359}, down(0.1), step(1, pt::empower_trail)},
        {MK_PART(sorc_light), spr_lightning_particle, anim, {18}, {0}},
        {MK_PART(sorc_attack_particle), spr_white_particle, still, {20, 38}, {1.6, 2.2, -0.1}, {0, 359, 45}, {}, step(1, pt::sorc_light)},
        {MK_PART(sorc_spark), spr_white_particle, still, {12, 16}, {1, 3, -0.2}},
        {MK_PART(sorc_melee), spr_lightning3_particle, anim, {30, 45}, {0.5, 3, -0.025}},
        {MK_PART(war_fire1), spr_war_particle1, anim_rand, {16, 20}, {1, 2, -0.5}, {0, 359, 45}, {}, death(2, pt::war_fire1_trail)},
        {MK_PART(war_fire1_trail), spr_cyan_particle, still, {6, 24}, {0.5, 1, -0.1}, {0, 359}},
        {MK_PART(war_fire2), spr_war_particle2, anim, {20, 24}, {0.25, 0.75, -0.01}, {0, 359, 15}},
        {MK_PART(war_fire3), spr_war_particle2, anim, {24, 32}, {1, 5, -0.05}, {0, 359, 15}},
        {MK_PART(war_ghost1), spr_cyan_particle, still, {12, 36}, {0.5, 1, -0.01}, {80, 100, 15}},
        {MK_PART(war_melee), spr_white_particle, anim, {24, 30}, {1.2, 2.8, -0.025}},
        {MK_PART(reptile_ult_spark), spr_white_particle, still, {10, 20}, {2, 6, -0.02}},
        {MK_PART(reptile_ult_end1), spr_red_particle, still, {15, 90}, {0.2, 2, -0.05}, {0, 359, 15}, up(0.05)},
        {MK_PART(reptile_ult_end2), spr_yellow_particle, still, {45, 90}, {0.2, 2, -0.05}, {0, 359, 15}, up(0.05)},
        {MK_PART(empower_trail_ww), spr_silver_particle, anim, {20, 24}, {0}},
        {MK_PART(empower_burst_ww), spr_white_particle, still, {24, 30}, {5, 15, -0.5}, {0, 359}, {}, step(1, pt::empower_trail_ww)},
        {MK_PART(ww_ult_bite), spr_white_particle, still, {12, 20}, {2.5, 4, -0.2}, {0, 359, 5}, {}, step(1, pt::empower_trail_ww)},
        {MK_PART(bonus_score_taken), spr_score_particle, anim_rand, {18, 28}, {0.6, 1.8, -0.05}, {0, 359}},
        {MK_PART(special_up), spr_white_particle, still, {20, 24}, {2, 3, -0.1}, {0, 359}, {}, step(1, pt::imp_se1)},
        {MK_PART(silver_glow), spr_white_particle, still, {36, 48}, {1, 2, -0.05}, {0, 359}, {}, step(1, pt::silver_trail)},
        {MK_PART(silver_glow_up), spr_white_particle, still, {32, 42}, {1.5, 2.5, -0.05}, {90, 90, 30}, {}, step(1, pt::silver_trail)},
        {MK_PART(silver_trail), spr_silver_particle, anim, {12}, {0}},
        {MK_PART(bonus_blood), spr_dk_red_particle, still, {30, 45}, {0.2, 0.5}, {268, 272}, down(0.025)},
        {MK_PART(sigil_up), spr_white_particle, still, {20, 24}, {1, 3, -0.1}, {0, 359}, {}, step(1, pt::silver_trail)},
        {MK_PART(soul_burst1), spr_carrier_particle, anim, {40, 120}, {2, 5, -0.1}, {0, 359, 5}},
        {MK_PART(soul_burst2), spr_red3_particle, anim, {20, 48}, {2, 6, -0.2}, {0, 359, 5}},
        {MK_PART(soul_burn), spr_carrier_particle, anim, {16, 40}, {0.75, 1.25, -0.025}, {85, 95, 10}},
    };
    // clang-format on
    return rows;
}

} // namespace fx
