// The fiends in the landing: three waves from the ledges, then the gate to the stairs lifts.
// Once mansion3_event1.
#pragma once
#include "world/arena.hpp"

struct mansion3_landing_fiends : level_event {
    enum Wave { first = 0, second = 1, third = 2, last_fiend = 3, open_up = 4 };
    mansion3_landing_fiends()
    {
        opening = {.bound_r = 1392, .first_wave = first};
        ending = {.view = ViewTo::restore, .open_r = BarrierAt::gate(400)};
    }
    void on_wave(int n) override;
};
