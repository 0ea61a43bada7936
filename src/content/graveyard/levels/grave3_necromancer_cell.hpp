// The necromancer's cell: a necromancer fire elite and the fiends he calls up; once none of them is left its door
// opens and its chest wakes.
// Once grave3_event5_2.
#pragma once
#include "content/graveyard/levels/grave3_elite_fight.hpp"

struct grave3_necromancer_cell : grave3_elite_fight {
    grave3_necromancer_cell() { ending = {.open_l = BarrierAt::door("grave3_door3_2")}; }
    bool ready() const override;
    void spawn_elite() override;
    bool done() const override;
    void finish_fight() override;
};
