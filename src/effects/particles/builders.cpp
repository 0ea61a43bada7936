#include "effects/particles/builders.hpp"

#include "core/particle_systems.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/particles/particle_table.hpp"
#include "effects/particles/player_types.hpp"

std::vector<std::span<const fx::Row>> fx::particle_families()
{
    return {damage_rows(), game_over_rows(), monster_rows(), boss_rows(), elite_rows(), player_rows(), level_rows()};
}

void damage_particles_create() { fx::define(fx::damage_rows()); }

void game_over_particles_create() { fx::define(fx::game_over_rows()); }

void enemy_particles_create()
{
    fx::define(fx::monster_rows());
    fx::define(fx::boss_rows());
}

// Its blood aura links `blood_trail3` of the damage family.
void elite_particles_create() { fx::define(fx::elite_rows()); }

// `special_up` trails the imp's flame `imp_se1`, so the enemy builder runs first.
void player_particles_create() { fx::define(fx::player_rows()); }

void level_particles_create() { fx::define(fx::level_rows()); }

void effects_create_particles()
{
    // A handle left from an earlier run would pass for a made child; start every family empty.
    for (std::span<const fx::Row> family : fx::particle_families()) fx::forget(family);
    core::create_menu_and_blood_systems();
    damage_particles_create();
    game_over_particles_create();
    core::create_level_systems();
    enemy_particles_create();
    elite_particles_create();
    player_particles_create();
    level_particles_create();
}
