// The two-floor hall: twelve cultists on either floor, two fiends, then mutants and cultist mages. It starts when the
// hero comes down into it from above, and a touch once it has begun starts nothing more.
// Once grave3_event2.
#pragma once
#include "world/arena.hpp"

struct grave3_two_floor_hall : level_event {
    enum Wave {
        opening = 0,
        cultist_stream = 1,
        fiend_stream = 2,
        breakables_gone = 3,
        mutants = 4,
        more_mutants = 5,
        open_up = 6
    };
    double x_center = 0, y_spawn1 = 0, y_spawn2 = 0;
    int cultists = 12, fiends = 2;
    bool opened = false;

    grave3_two_floor_hall();
    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};
