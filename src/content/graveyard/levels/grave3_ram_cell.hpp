// The ram's cell: the view closes on the cell and a ram fire elite comes from its far end; once he is down both
// its doors open and its chest wakes.
// Once grave3_event5_3.
#pragma once
#include "content/graveyard/levels/grave3_elite_fight.hpp"

struct grave3_ram_cell : grave3_elite_fight {
    void start() override;
    void spawn_elite() override;
    void finish_fight() override;
};
