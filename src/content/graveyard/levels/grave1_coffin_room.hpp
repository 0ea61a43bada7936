// The coffin room: the placed coffins rise at the hero's first step inside, and the doors out open once every
// standing coffin is smashed.
// Once grave1_event13.
#pragma once
#include "world/arena.hpp"

struct grave1_coffin_room : level_event {
    enum Wave { coffins = 0, doors = 1 };
    grave1_coffin_room()
    {
        opening = {.first_wave = coffins, .first_delay = 90};
        ending = {.open_l = BarrierAt::door("grave1_door7_1"), .open_r = BarrierAt::door("grave1_door7_2")};
    }
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
