// The deep crypt's cell: the wall at the trigger slides down, the view closes on the cell and a mutant fire elite
// comes out of it; once he is down the wall slides back, the view opens again and the chest beside it wakes.
// Once grave3_event5_1.
#pragma once
#include "content/graveyard/levels/grave3_elite_fight.hpp"

struct grave3_mutant_cell : grave3_elite_fight {
    double view_temp = 0;
    bool ready() const override;
    void start() override;
    void spawn_elite() override;
    void finish_fight() override;
};
