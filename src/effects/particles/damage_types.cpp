// Hits and deaths: the blood of monsters and of the hero, the shards of a hit that armour stops, bone
// splinters, the ash and embers of a monster killed by fire or lightning, and the game-over blood curtain.
#include "effects/particles/damage_types.hpp"

#include "effects/particles/particle_sprites.hpp"
#include "effects/particles/particle_table.hpp"

namespace fx {

std::span<const Row> damage_rows()
{
    // clang-format off
    // type, sprite, frames, life, speed (min, max, change, wiggle), direction (min, max, wiggle), gravity, children
    static const Row rows[] = {
        {MK_PART(blood1), spr_dk_red_particle, still, {20, 30}, {2, 6, -0.1}, {0, 359}, down(0.12), step(1, pt::blood_trail1)},
        {MK_PART(blood2), spr_red_particle, still, {15, 25}, {2, 5, -0.1}, {0, 359}, down(0.12), step(1, pt::blood_trail2)},
        {MK_PART(blood3), spr_dk_red_particle, still, {16}, {1.5, 3, -0.1}, {0, 359}, {}, step(1, pt::blood_trail4)},
        {MK_PART(blood4), spr_red_particle, still, {16}, {2, 4}, {0, 359}},
        {MK_PART(blood_trail1), spr_dk_red_particle, still, {10}, {0}, {}, down(0.1)},
        {MK_PART(blood_trail2), spr_red_particle, still, {10}, {0}, {}, down(0.1)},
        {MK_PART(blood_trail3), spr_dk_red_particle, still, {12, 36}, {0}, {}, down(0.05)},
        {MK_PART(blood_trail4), spr_blood_trail1, anim, {10}, {0}, {}, down(0.02)},
        {MK_PART(armor1), spr_lightning_particle, rand, {25, 35}, {1, 3, -0.05}, {0, 359}, down(0.12)},
        {MK_PART(armor2), spr_armor_shard_big, rand, {25, 35}, {1, 3, -0.05}, {0, 359}, down(0.12)},
        {MK_PART(armor3), spr_yellow_particle, still, {20, 30}, {2, 3, -0.05}, {0, 359}, down(0.1)},
        {MK_PART(boneshard_big), spr_bone_gib_small, rand, {36, 48}, {1, 2.2}, {20, 160}, down(0.1)},
        {MK_PART(boneshard_small), spr_bone_particle, rand, {20, 30}, {2, 6, -0.1}, {0, 359}, down(0.12)},
        {MK_PART(ash1), spr_ash_particle, rand, {45, 48}, {1, 4, -0.2}, {150, 390}, down(0.05)},
        {MK_PART(ash2), spr_grey_particle, still, {30, 36}, {1, 2, -0.1}, {150, 390}, down(0.025)},
        {MK_PART(ash3), spr_ash_particle, rand, {45, 60}, {1.5, 3, -0.05}, {265, 285}},
        {MK_PART(ash_fire), spr_fire3_particle, anim, {45, 120}, {0.5, 2.5, -0.1}, {30, 150, 30}, down(0.025)},
        {MK_PART(ash_fire_trail), spr_fire3_particle, rand, {24, 36}, {0.2, 0.5}, {270, 270, 30}},
        {MK_PART(ash_shock), spr_lightning3_particle, anim, {45, 120}, {0.5, 2.5, -0.1}, {30, 150, 30}, down(0.025)},
    };
    // clang-format on
    return rows;
}

std::span<const Row> game_over_rows()
{
    // clang-format off
    static const Row rows[] = {
        {MK_PART(blood_gameover), spr_dk_red_particle, rand, {200}, {1, 5}, {270}, {}, step(1, pt::blood_gameover_trail)},
        {MK_PART(blood_gameover_trail), spr_blood_gameover, still, {2000}, {0}},
    };
    // clang-format on
    return rows;
}

} // namespace fx
