// The great arena on the hilltop: coffins, zombies one by one, acid spitters with ten ghosts, two stone wyverns and a
// lich, two more wyverns and two liches; at its end the hill's walls rise and the way on opens.
// Once grave3_event6.
#pragma once
#include "world/arena.hpp"

struct grave3_hilltop_arena : level_event {
    enum Wave {
        shut = 0,
        coffins = 1,
        zombies_come = 2,
        wave_gate = 3,
        spitters = 4,
        ghost_stream = 5,
        first_statues = 6,
        outer_statues = 7,
        open_up = 8
    };
    int zombies = 10, ghosts = 10, stage = 1;
    double x_left = 0, x_right = 0;
    bool begun = false; // the arena has shut

    grave3_hilltop_arena();
    void on_create() override;
    bool ready() const override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// -1 when the hero is right of the zone, else +1.
    int a() const;
    /// Breakables in the arena's bounds that were not summoned by a monster.
    static int standing_breakables();
};
