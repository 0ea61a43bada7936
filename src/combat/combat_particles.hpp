// The particle types that hits, deaths and elites burst, each under its name in the effects' table. All bursts
// of the combat code go through these, so the looks live in one place.
#pragma once
#include "runtime/particles/particles.hpp"

namespace combat {

struct combat_types {
    rt::PartType blood1, blood2, blood3, blood4, ash_fire, ash_shock, armor1, armor2, armor3, ash1, ash2;
    rt::PartType elite_fire_particle, elite_fire_start, elite_fire_big, elite_armor, elite_shield_start,
        elite_shield_big, elite_shield1, elite_shield2, elite_shock_particle, elite_shock_start, elite_ball_shock,
        elite_spike1, elite_spike_big, elite_spike_particle, elite_spike_green, elite_spike_trail, elite_bomb,
        elite_bomb_start, elite_bomb_big, elite_bomb_fuse, acid_coffin1, acid_coffin2, elite_phantom, elite_phantom1,
        elite_phantom2, elite_blood, elite_blood_start, elite_blood_explosion, elite_stone, elite_stone_big,
        elite_stone_small, elite_clone, elite_clone1, elite_clone2, red_explode_trail, monster_heal_particle;
};

/// Built on first use.
const combat_types& types();

} // namespace combat
