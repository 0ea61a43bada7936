// The final arena under the street's far end. The hero's first touch pins the monster activator on the arena and
// the camera pans across it by itself; then three waves come, each a base track of fifteen rats, imps, hosts and
// a mutant on the scaffolds' spawn points beside a side track of its own (cultist mages and heretics, snakes,
// demons); the view then closes on a point high over the middle, where a clone-elite mutant comes down. When the
// view is clear of it too, the door back up opens, and the exit on towards the waterway after it.
// Once street6_event7.
#pragma once
#include "world/arena.hpp"

#include <array>

/// The pan across the arena: the view's left side creeps east, faster and faster up to a limit, until the
/// camera reaches the right bound it found, and the arena's chain goes on.
/// Once street6_camera_change4.
struct street6_arena_pan : rt::Instance {
    double view_l = 0;     // its own real-valued left bound
    double view_r_end = 0; // where the pan ends
    double camera_speed = 0.1;
    static constexpr double speed_up = 0.01, speed_max = 0.5;
    rt::Ref<> arena;

    street6_arena_pan() { visible = false; }
    void on_create() override;
    void on_step() override;
};

struct street6_final_arena : level_event {
    enum Wave {
        after_pan = 0,
        start_track = 1,
        base_track = 2,
        cultist_track = 3,
        snake_track = 4,
        demon_track = 5,
        clear_check = 6,
        close_on_elite = 7,
        elite_comes = 8,
        elite_fight = 9,
        way_back = 10,
        way_on = 11,
    };
    /// A spawn point: from the box's x on the side of the spawn, and from its floor.
    struct Point {
        double dx, dy;
    };
    static constexpr int monster_spawn_points = 12;
    static constexpr std::array<Point, monster_spawn_points> spawn_points{{{150, 32},
                                                                           {96, 0},
                                                                           {160, 0},
                                                                           {250, 0},
                                                                           {208, -32},
                                                                           {64, -64},
                                                                           {144, -64},
                                                                           {240, -64},
                                                                           {96, -96},
                                                                           {250, -96},
                                                                           {112, -128},
                                                                           {224, -128}}};
    static constexpr std::array<int, 6> cultist_points{1, 1, 4, 4, 10, 10};
    static constexpr int monster_wave_max = 14, monster_delay = 90;
    static constexpr double elite_height = 176;

    int waves_begun = 0; // tracks started; 4 once the elite has come
    int monster_wave = 0, cultist_wave = 0, snake_wave = 0, demon_wave = 0;
    int monster_spawn_side = 1;
    double monster_spawn_y = 0;
    int monster_spawn_random = 0; // the spawn point now, 1 to 12
    rt::Class monster_spawned;    // what the base track sends next
    int cultist_side = 1, cultist_point = 0;
    int rat_type = 0;
    int wyrm_side = 1, viper_side = 1, fiend_side = 1;
    double gorgon_y = 0;
    double elite_x = 0, elite_y = 0;

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    /// Monsters whose origin lies in the view's bounds, edges included.
    static int in_view();

private:
    void base_spawn();
    void cultist_spawn();
    void snake_spawn();
    void demon_spawn();
    /// Where spawn point `n` (1 to 12) stands on `side`.
    double point_x(int n, int side) const { return x + side * spawn_points[n - 1].dx; }
    double point_y(int n) const { return monster_spawn_y + spawn_points[n - 1].dy; }
    /// The facing of a spawn at `px` that looks towards the box's centre.
    int facing_centre(double px) const { return px > x ? left : right; }
    double hero_height(double above, double lo, double hi) const;
    static void arena_view();
};
