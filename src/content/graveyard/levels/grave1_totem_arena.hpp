// The totem arena: once the hero has passed the totem, three waves of cultists, imps, eyemouths and coffins, and a
// wall slides aside at the end.
// Once grave1_event9.
#pragma once
#include "world/arena.hpp"

struct grave1_totem_arena : level_event {
    enum Wave { start = 0, cultists = 1, imps = 2, coffin = 3, eyes = 4, guard_gone = 5, cleared = 6, open_up = 7 };
    int waves = 4;
    bool wave_even = false;
    bool started = false; // the opening has run
    int row = 0;          // the floor row of the next random spawn

    grave1_totem_arena();
    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// Breakables whose origin lies in the arena's rows.
    static int in_rows();
    /// The floor line of a row: 0 the upper ledge, 1 the lower one, 2 the arena's floor.
    double row_line(int r) const;
    double row_x(int r) const;
    void next_row();
    /// The x of the next coffin: opposite a lone spitter or coffin on screen, else by the hero.
    double coffin_x(const player& hero) const;
};
