// The deep crypt's cell: the wall at the trigger slides down, the view closes on the cell and a mutant fire elite
// comes out of it; once he is down the wall slides back, the view opens again and the chest beside it wakes.
// Once grave3_event5_1.
#pragma once
#include "content/graveyard/levels/grave3_elite_fight.hpp"

struct grave3_mutant_cell : grave3_elite_fight {
    // The wall slides down fast and back up slowly; the view's right bound closes on the cell's wall and comes
    // back.
    grave3_mutant_cell()
    {
        opening = {.shut_r = BarrierAt::shutter(16, 0, 48, 2, 0.5)};
        ending = {.view = ViewTo::restore};
    }
    void on_create() override;
    bool ready() const override;
    void spawn_elite() override;
    void finish_fight() override;
};
