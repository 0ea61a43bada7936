// The ossuary hall: ghosts, acid spitters and liches, specimens, then two more ghosts, necromancers and liches; at
// its end the hall's two walls move.
// Once grave3_event1.
#pragma once
#include "world/arena.hpp"

struct grave3_ossuary : level_event {
    enum Wave { ghost_stream = 0, spitters = 1, specimens = 2, second_ghosts = 3, necromancers = 4, open_up = 5 };
    double x_center = 0;
    int ghosts = 4, stage = 1;

    grave3_ossuary();
    void on_create() override;
    void on_wave(int n) override;
};
