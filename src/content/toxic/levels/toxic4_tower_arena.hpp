// The press tower's shaft of eight spawn floors: once the hero has gone down into it, slimes pour in floor by
// floor, then runs of vipers, groups of acid spitters, parasites and hosts, elite cultists and last an elite
// large slime, while three acid falls pour from the ceiling. When the last monster is gone the tower's two
// doors open, the lower first.
// Once toxic4_event3.
#pragma once
#include "world/arena.hpp"

struct toxic4_tower_arena : level_event {
    enum Wave {
        down_in = 0,
        stream = 1,
        first_elite = 2,
        viper_run = 3,
        spitters = 4,
        bomb_pair = 5,
        final_elite = 6,
        controller = 9,
        lower_door = 10,
        upper_door = 11
    };
    static constexpr int floors = 8;
    double monster_y[floors] = {};    // each floor's spawn row
    double monster_x[floors][2] = {}; // the smallest and largest offset from the middle on that floor
    int stage = 0;                    // the controller's stage
    int wave_side = 1;
    int wave_delay = 45;
    bool spawn_slimes = true;
    int slimes_max = 16, slimes = 16; // spawns left in the running stream; 0 once it has finished
    int slime_x_current = 3;          // the floor of the next stream spawn
    int snakes_max = 8, snakes = 8;
    static constexpr int snake_floors = 4;
    int snake_y[snake_floors] = {0, 2, 5, 7}; // the floors of the vipers and the spitters
    int snake_y_current = 1;
    int snake_side = 1;
    int acid_y = 0;
    rt::Ref<> acid_fall[3]; // the centre, left and right falls: found at its x, 64 px left and 64 px right

    toxic4_tower_arena();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    /// The spawn row of a floor, 0 (the top) to 7.
    double row(int floor) const { return monster_y[floor]; }

private:
    int in_bounds() const; // monsters plus markers in the bounds
    int monsters_in_bounds() const;
    double offset(int floor) const;
    void stream_spawn();
    void viper();
    void spitter_group();
    bool controller_stage();
    void pour(int fall, int delay, int cycles = 0);
};
