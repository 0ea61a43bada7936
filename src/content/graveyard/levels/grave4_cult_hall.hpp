// Ten cultists, imps and fiends in two waves, then an armoured lich with four cultists, then two mutants; its end
// widens the view east and opens the gate.
// Once grave4_event10.
#pragma once
#include "world/arena.hpp"

struct grave4_cult_hall : level_event {
    enum Wave { stream = 0, lull = 1, lich_wave = 2, mutants = 3, settle = 4, open_up = 5 };
    double x_center = 0, monster_y1 = 0, monster_y2 = 0, monster_y3 = 0;
    double monster_x1 = 70, monster_x2 = 200; // how far off the middle a spawn may stand: the upper rows, the floor
    int wave_number = 0, wave_spawn = 0;
    grave4_cult_hall();
    void on_create() override;
    void on_wave(int n) override;
};
