// The ram's cell: the view closes on the cell and a ram fire elite comes from its far end; once he is down both
// its doors open and its chest wakes.
// Once grave3_event5_3.
#pragma once
#include "content/graveyard/levels/grave3_elite_fight.hpp"

struct grave3_ram_cell : grave3_elite_fight {
    grave3_ram_cell()
    {
        opening = {.bound_l = 384, .bound_r = 768};
        ending = {.open_l = BarrierAt::door("grave3_door6_1"), .open_r = BarrierAt::door("grave3_door6_2")};
    }
    void spawn_elite() override;
    void finish_fight() override;
};
