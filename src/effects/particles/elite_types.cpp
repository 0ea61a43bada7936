// Elite monsters: each kind's aura, the cloud it bursts out of its marker in and the one it dies in, and the
// effects of the elite behaviours (fire patches, shields, lightning strikes, acid bombs, blood summons, spikes).
#include "effects/particles/elite_types.hpp"

#include "effects/particles/damage_types.hpp"

#include "effects/particles/particle_sprites.hpp"
#include "effects/particles/particle_table.hpp"

namespace fx {

// Supplies the particle definitions of the elite family as one table, with a row for each type,
// and returns a span over it. The table is a function-local static, so it is built once and the
// span, which owns nothing, stays usable after the call. Cells are matched by position: a row with
// children but no gravity needs an empty {} in the gravity place, while unused cells at the end
// can be left off. Children are named through their pt object, so elite_shock_particle can name
// elite_aftershock from the row below it, and elite_blood_start takes blood_trail3 from the damage
// family.
std::span<const Row> elite_rows()
{
    // clang-format off
    // type, sprite, frames, life, speed (min, max, change, wiggle), direction (min, max, wiggle), gravity, children
    static const Row rows[] = {
        {MK_PART(elite_fire_start), spr_fire_particle, anim, {45, 120}, {1.5, 3.5, -0.05}, {0, 359, 5}},
        {MK_PART(elite_fire_particle), spr_fire_particle, anim, {20, 24}, {0.5, 2}, {90, 90, 5}},
        {MK_PART(elite_fire_big), spr_fire3_particle, anim, {45, 120}, {0.5, 3, -0.025}, {80, 100, 30}},
        {MK_PART(elite_mage_se), spr_elite_mage_particle, anim, {20, 24}, {0.5, 5, -0.02}, {85, 95, 10}},
        {MK_PART(elite_shield_start), spr_lightning_particle, anim, {45, 120}, {1.5, 3.5, -0.05}, {0, 359, 5}},
        {MK_PART(elite_shield_big), spr_lightning3_particle, anim, {45, 120}, {0.5, 3, -0.025}, {80, 100, 30}},
        {MK_PART(elite_armor), spr_lightning_particle, anim, {20, 24}, {0.5, 1}, {90, 90, 8}},
        {MK_PART(elite_shield1), spr_magenta_particle, still, {28, 36}, {0.25, 0.5}, {0, 359}},
        {MK_PART(elite_shield2), spr_white_particle, still, {30, 45}, {0.25, 0.5}, {0, 359}},
        {MK_PART(elite_shock_start), spr_shock_particle, anim, {45, 120}, {1.5, 3.5, -0.05}, {0, 359, 5}},
        {MK_PART(elite_ball_shock), spr_shock_particle, anim, {24, 48}, {1, 2.5, -0.1}, {0, 359, 5}},
        {MK_PART(elite_shock_particle), spr_white_particle, still, {30, 40}, {1, 2, -0.05}, {30, 150, 45}, {}, step(1, pt::elite_aftershock)},
        {MK_PART(elite_aftershock), spr_shock_particle, anim, {16}},
        {MK_PART(elite_spike_particle), spr_white_particle, still, {20, 30}, {1.5, 3, -0.05}, {0, 359}, {}, step(1, pt::elite_spike_trail)},
        {MK_PART(elite_spike1), spr_grey_particle, still, {16, 24}, {0.5, 2}, {90, 90, 5}},
        {MK_PART(elite_spike_trail), spr_red_particle, still, {16, 20}},
        {MK_PART(elite_spike_trail1), spr_red_particle, still, {150}},
        {MK_PART(elite_spike_big), spr_red3_particle, anim, {45, 120}, {0.5, 3, -0.025}, {80, 100, 30}},
        {MK_PART(elite_spike_green), spr_white_particle, still, {20, 30}, {1.5, 3, -0.05}, {0, 359}, {}, step(1, pt::elite_spike_trail_green)},
        {MK_PART(elite_spike_trail_green), spr_green_particle, still, {16, 20}},
        {MK_PART(elite_bomb_start), spr_green_fire_particle, anim, {45, 120}, {1.5, 3.5, -0.05}, {0, 359, 5}},
        {MK_PART(elite_bomb), spr_green_fire_particle, anim, {20, 24}, {0.5, 2}, {90, 90, 5}},
        {MK_PART(elite_bomb_big), spr_green3_particle, anim, {45, 120}, {0.5, 3, -0.025}, {80, 100, 30}},
        {MK_PART(elite_bomb_fuse), spr_green_fire_particle, anim, {24, 48}, {1, 2.5, -0.1}, {0, 359, 15}},
        {MK_PART(elite_phantom1), spr_dk_grey_particle, still, {40, 80}, {1.5, 3.5, -0.05}, {0, 359, 5}},
        {MK_PART(elite_phantom2), spr_green3_particle, anim, {45, 120}, {0.5, 3, -0.025}, {80, 100, 30}},
        {MK_PART(elite_phantom), spr_dk_grey_particle, still, {20, 24}, {0.5, 2}, {90, 90, 5}},
        {MK_PART(elite_blood_start), spr_fire2_particle, anim, {30, 45}, {2, 3.5, -0.05}, {0, 359}, {}, step(1, pt::blood_trail3)},
        {MK_PART(elite_blood), spr_fire2_particle, anim, {20, 24}, {0.5, 2}, {90, 90, 5}},
        {MK_PART(elite_blood_explosion), spr_elite_blood_particle, anim, {30, 45}, {0, 0.3}, {0, 359}},
        {MK_PART(elite_stone), spr_ground_particle, anim_rand, {40, 45}, {1, 2, -0.05}, {240, 300}, down(0.02)},
        {MK_PART(elite_stone_big), spr_plastic_particle, rand, {16, 60}, {1.5, 3, -0.05}, {0, 180}, down(0.1)},
        {MK_PART(elite_stone_small), spr_blue_particle, still, {30, 75}, {2, 5, -0.05}, {0, 359}},
        {MK_PART(elite_clone1), spr_white_particle, still, {40, 120}, {1, 3, -0.025}, {0, 359, 5}, {}, step(1, pt::elite_clone_trail)},
        {MK_PART(elite_clone2), spr_grey_fire_particle, anim, {45, 120}, {0.5, 3, -0.025}, {80, 100, 30}},
        {MK_PART(elite_clone), spr_grey_fire_particle, anim, {20, 24}, {0.5, 2}, {90, 90, 5}},
        {MK_PART(elite_clone_trail), spr_grey_fire_particle, anim, {16}},
    };
    // clang-format on
    return rows;
}

} // namespace fx
