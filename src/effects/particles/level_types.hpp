// Particle types of levels: drips, splashes and flows, rain and snow, cave shimmer, fires and lava, falling leaves,
// crumbling floors, laboratory glass and bubbles, checkpoint glow, centipede trails and electric sparks.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace pt {
// Lava
inline rt::PartType hell_lava_bubble;
// Checkpoint
inline rt::PartType checkpoint_glow;
// Face flame
inline rt::PartType face_flame;
// Centipedes
inline rt::PartType centipede_particle1;
inline rt::PartType centipede_particle2;
// Lightning field
inline rt::PartType tutorial_field;
// Leaves
inline rt::PartType park_leaves1_part;
inline rt::PartType park_leaves2_part;
// Crumbling floors
inline rt::PartType floor_break;
inline rt::PartType platform_break;
// Drips
inline rt::PartType drop_dk_red;
inline rt::PartType drop_trail_dk_red;
inline rt::PartType drop_dk_grey;
inline rt::PartType drop_trail_dk_grey;
inline rt::PartType drop_dk_green;
inline rt::PartType drop_trail_dk_green;
inline rt::PartType drop_blue_ghost;
inline rt::PartType drop_dk_magenta;
inline rt::PartType drop_trail_dk_magenta;
// Water
inline rt::PartType water_blue_se;
inline rt::PartType water_blue_trail;
inline rt::PartType water_d_blue_se;
inline rt::PartType water_d_blue_trail;
inline rt::PartType water_d_blue_long_se;
inline rt::PartType water_d_blue_long_trail;
inline rt::PartType water_d_blue_burst;
inline rt::PartType water_d_blue_flow;
// Toxic acid
inline rt::PartType toxic_acid_se;
inline rt::PartType toxic_acid_trail;
inline rt::PartType toxic_acid_bubble;
inline rt::PartType toxic_acid_small;
inline rt::PartType toxic_acid_flow_left;
inline rt::PartType toxic_acid_flow_right;
inline rt::PartType toxic_acid_flow_burst;
inline rt::PartType toxic_acid_flow_trail;
inline rt::PartType toxic_bg_part;
inline rt::PartType toxic_acid_flow_splash;
// Rain
inline rt::PartType rain_light_se;
inline rt::PartType rain_heavy_se;
inline rt::PartType rain_ground_se;
// Mountain weather
inline rt::PartType snow_weather_se;
inline rt::PartType cave_shimmer_se;
// Fire
inline rt::PartType mansion_fire_bg;
inline rt::PartType mansion_fire_big;
inline rt::PartType mansion_fire_small;
// Electric sparks
inline rt::PartType electric_sparkle;
inline rt::PartType electric_sparkle_long;
inline rt::PartType electric_sparkle_trail;
// Laboratory
inline rt::PartType mansion_lab_door_smash;
inline rt::PartType mansion_lab_bubble;
inline rt::PartType glass_explosion_lab1;
inline rt::PartType glass_explosion_lab2;
} // namespace pt

namespace fx {
struct Row;
/// The table of the family, in the order its builder makes the types.
std::span<const Row> level_rows();
} // namespace fx
