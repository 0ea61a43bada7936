// The boneguards at the head of the gallery: the way down shuts behind the hero, the heaps of bones rise, and once
// every boneguard is down the ways on open.
// Once grave35_event2.
#pragma once
#include "world/arena.hpp"

struct grave35_boneguards : level_event {
    enum Wave { release = 1, quicken = 2, cleared = 3, open_up = 4, hand_over = 5 };
    /// Only a hero who stands on the gallery's head, not one still climbing below it.
    grave35_boneguards();
    bool ready() const override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
