// Levels: drips, splashes and flows, rain and snow, cave shimmer, fires and lava, falling leaves, crumbling
// floors, laboratory glass and bubbles, checkpoint glow, centipede trails and electric sparks.
#include "effects/particles/level_types.hpp"

#include "effects/particles/particle_sprites.hpp"
#include "effects/particles/particle_table.hpp"

namespace fx {

// Supplies the particle definitions for level scenery and weather as a static table, built once
// and handed out as a non-owning span. Many effects are pairs, where a moving parent names a trail
// type in its children cell and the trail's own row sets how it looks and how long it lasts. Some
// trails are shared, so an edit to toxic_acid_flow_trail changes the left and right flows, the
// burst and the splash together. Cells go by position: water_d_blue_flow leaves speed and
// direction as {} to reach gravity, and glass_explosion_lab1 needs {} for children because it
// alone fills two further cells.
std::span<const Row> level_rows()
{
    // clang-format off
    // type, sprite, frames, life, speed (min, max, change, wiggle), direction (min, max, wiggle), gravity, children
    static const Row rows[] = {
        // Lava
        {MK_PART(hell_lava_bubble), spr_hell_lava_particle, rand, {60}, {0.05}, {90}},
        // Checkpoint
        {MK_PART(checkpoint_glow), spr_silver_particle, anim, {48, 60}, {1.5, 2, -0.02}, {90}},
        // Face flame
        {MK_PART(face_flame), spr_white_particle, still, {20, 30}, {2, 6, -0.05}},
        // Centipedes
        {MK_PART(centipede_particle1), spr_wildlife_centipede1, still, {10}, {0}},
        {MK_PART(centipede_particle2), spr_wildlife_centipede2, still, {10}, {0}},
        // Lightning field
        {MK_PART(tutorial_field), spr_shock_particle, anim, {24, 32}, {2, 5, -0.1}, {}, down(0.1)},
        // Leaves
        {MK_PART(park_leaves1_part), spr_park_leaves_part, anim_rand, {48, 72}, {0.15}, {240, 300, 15}},
        {MK_PART(park_leaves2_part), spr_park_leaves_part, rand, {48, 72}, {1.5, 3.5, -0.1}, {0, 359}, down(0.1)},
        // Crumbling floors
        {MK_PART(floor_break), spr_ground_particle, anim_rand, {60, 150}, {1, 8}, {268, 272}, down(0.02)},
        {MK_PART(platform_break), spr_ground_particle, anim_rand, {60}, {0.1, 0.5}, {268, 272}, down(0.02)},
        // Drips
        {MK_PART(drop_dk_red), spr_dk_red_particle, still, {60, 90}, {0.1, 0.5, 0.025}, {270}, {}, step(1, pt::drop_trail_dk_red)},
        {MK_PART(drop_trail_dk_red), spr_dk_red_particle, still, {1, 3}, {0}},
        {MK_PART(drop_dk_grey), spr_dk_grey_particle, still, {60, 90}, {0.1, 0.5, 0.025}, {270}, {}, step(1, pt::drop_trail_dk_grey)},
        {MK_PART(drop_trail_dk_grey), spr_dk_grey_particle, still, {1, 3}, {0}},
        {MK_PART(drop_dk_green), spr_dk_green_particle, still, {60, 90}, {0.1, 0.5, 0.025}, {270}, {}, step(1, pt::drop_trail_dk_green)},
        {MK_PART(drop_trail_dk_green), spr_dk_grey_particle, still, {1, 3}, {0}},
        {MK_PART(drop_blue_ghost), spr_blue_ghost_particle, anim, {15, 180}, {0.05, 0.25}, {90, 90, 15}},
        {MK_PART(drop_dk_magenta), spr_dk_magenta_particle, still, {60, 120}, {0.1, 0.5, 0.025}, {90}, {}, step(1, pt::drop_trail_dk_magenta)},
        {MK_PART(drop_trail_dk_magenta), spr_dk_magenta_particle, still, {1, 3}},
        // Water
        {MK_PART(water_blue_se), spr_cyan_particle, still, {28, 36}, {2, 4.5, -0.1}, {80, 100}, down(0.1), step(1, pt::water_blue_trail)},
        {MK_PART(water_blue_trail), spr_blue_particle, still, {8}, {0}},
        {MK_PART(water_d_blue_se), spr_blue_particle, still, {28, 36}, {2, 4.5, -0.1}, {80, 100}, down(0.1), step(1, pt::water_d_blue_trail)},
        {MK_PART(water_d_blue_trail), spr_dk_blue_particle, still, {8}, {0}},
        {MK_PART(water_d_blue_long_se), spr_dk_cyan_particle, still, {40, 48}, {4, 11, -0.2}, {88, 92}, down(0.1), step(1, pt::water_d_blue_long_trail)},
        {MK_PART(water_d_blue_long_trail), spr_d_water_long_part, anim, {24}, {0}, {}, down(0.1)},
        {MK_PART(water_d_blue_burst), spr_dk_cyan_particle, still, {36, 48}, {1, 3, -0.5}, {180, 360}, down(0.5), step(1, pt::water_d_blue_long_trail)},
        {MK_PART(water_d_blue_flow), spr_dk_cyan_particle, still, {36, 48}, {}, {}, down(0.5), step(1, pt::water_d_blue_long_trail)},
        // Toxic acid
        {MK_PART(toxic_acid_se), spr_green_particle, still, {28, 36}, {2, 4.5, -0.1}, {80, 100}, down(0.1), step(1, pt::toxic_acid_trail)},
        {MK_PART(toxic_acid_trail), spr_dk_green_particle, still, {8}, {0}},
        {MK_PART(toxic_acid_bubble), spr_toxic_acid_particle, anim, {60}, {0.2, 0.25}, {85, 95, 15}},
        {MK_PART(toxic_acid_small), spr_green_particle, still, {24, 32}, {0.5}, {85, 95, 15}},
        {MK_PART(toxic_acid_flow_left), spr_dk_green_particle, still, {120}, {1, 2, -0.1}, {250, 265, 5}, down(0.1), step(1, pt::toxic_acid_flow_trail)},
        {MK_PART(toxic_acid_flow_right), spr_dk_green_particle, still, {120}, {1, 2, -0.1}, {275, 290, 5}, down(0.1), step(1, pt::toxic_acid_flow_trail)},
        {MK_PART(toxic_acid_flow_burst), spr_dk_green_particle, still, {36, 48}, {1, 5, -0.1}, {0, 359}, down(0.05), step(1, pt::toxic_acid_flow_trail)},
        {MK_PART(toxic_acid_flow_trail), spr_dk_green_particle, still, {30}, {0}},
        {MK_PART(toxic_bg_part), spr_toxic_green_bg_particle1, anim, {90, 180}, {0.1, 0.2, 0, 0.05}, {280, 300, 10}},
        {MK_PART(toxic_acid_flow_splash), spr_green_particle, still, {36, 60}, {1, 6, -0.1}, {80, 100}, down(0.1), step(1, pt::toxic_acid_flow_trail)},
        // Rain
        {MK_PART(rain_light_se), spr_rain1_particle, still, {60}, {3, 4}, {240}},
        {MK_PART(rain_heavy_se), spr_rain2_particle, rand, {14}, {12, 16}, {240}},
        {MK_PART(rain_ground_se), spr_rain_ground1_particle, rand, {5}, {0}},
        // Mountain weather
        {MK_PART(snow_weather_se), spr_snow_particle, rand, {120, 180}, {0.75, 1.5, 0, 0.25}, {280, 300, 8}},
        {MK_PART(cave_shimmer_se), spr_shimmer_particle, rand, {15}},
        // Fire
        {MK_PART(mansion_fire_bg), spr_fire_particle, anim, {64, 100}, {0.1, 1}, {75, 105, 10}, up(0.2)},
        {MK_PART(mansion_fire_big), spr_fire3_particle, anim, {60, 120}, {3, 6, -0.05}, {0, 359, 5}},
        {MK_PART(mansion_fire_small), spr_fire_particle, anim, {30, 60}, {1, 2, -0.01}, {0, 359, 5}},
        // Electric sparks
        {MK_PART(electric_sparkle), spr_white_particle, still, {16, 24}, {2, 4, -0.2}, {0, 359}, down(0.1), step(1, pt::electric_sparkle_trail)},
        {MK_PART(electric_sparkle_long), spr_white_particle, still, {32, 48}, {2, 6, -0.1}, {0, 359}, down(0.1), step(1, pt::electric_sparkle_trail)},
        {MK_PART(electric_sparkle_trail), spr_white_particle, still, {5}},
        // Laboratory
        {MK_PART(mansion_lab_door_smash), spr_plastic_particle, still, {48, 80}, {2, 4, -0.05}, {0, 359}, down(0.005)},
        {MK_PART(mansion_lab_bubble), spr_mansion_lab_bubble_particle, rand, {64}, {0.5, 1}, {80, 100, 16}},
        {MK_PART(glass_explosion_lab1), spr_glass_shard_particle, cycle_rand, {90, 120}, {0.5, 2, -0.01}, {0, 359}, down(0.005), {}, {0, 359, 2}, {0.5, 1}},
        {MK_PART(glass_explosion_lab2), spr_blue_particle, still, {90, 120}, {0.5, 2, -0.02}, {0, 359}, down(0.005)},
    };
    // clang-format on
    return rows;
}

} // namespace fx
