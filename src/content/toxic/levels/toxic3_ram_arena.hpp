// The ram hall: the first step onto its tiers starts it. Rams charge in from the side away from the hero on the
// tiers he is not on, imps and wyverns come between, two mutants last, one from each side; the door on to the
// basement opens once nothing that can be struck is left on screen.
// Once toxic3_event2.
#pragma once
#include "world/arena.hpp"

struct toxic3_ram_arena : level_event {
    enum Wave { rams = 0, imps = 1, wyverns = 2, mutants = 3, ram_clear = 4, cleared = 5, open_door = 6 };
    int ram_wave = 1;
    bool first_mutant = true;
    int mutant_side = 0; // chosen with the first mutant: the hero's side
    bool first_imps = true;

    toxic3_ram_arena();
    void on_create() override;
    void on_wave(int n) override;

private:
    void charge_rams();
    int side_away() const; // +1 while the hero is at or left of the middle
};
