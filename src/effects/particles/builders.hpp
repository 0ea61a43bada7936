// The six builders of the game's particle types, and the start-up step that makes the systems and runs them.
#pragma once

#include <span>
#include <vector>

/// Makes the five particle systems on their layers and defines all 298 particle types, each kept in its
/// global of `namespace pt`. Start-up runs it once, after zeroing the score, kill and pause state; types and
/// systems then live for the whole run.
void effects_create_particles();

// In the order `effects_create_particles` runs them: a child of another family is made by an earlier builder.
void damage_particles_create();    ///< 19 types of hits and deaths; before the systems of the level are made
void game_over_particles_create(); ///< 2 types of the game-over curtain
void enemy_particles_create();     ///< 154 types of monsters and bosses
void elite_particles_create();     ///< 37 types of elites
void player_particles_create();    ///< 34 types of heroes and pickups
void level_particles_create();     ///< 52 types of levels

namespace fx {
struct Row;
/// Every family's table in builder order: 298 rows.
std::vector<std::span<const Row>> particle_families();
} // namespace fx
