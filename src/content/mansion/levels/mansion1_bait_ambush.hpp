// The bait in the garden: a chest left in the open. Once it has been taken, stepping out of its hollow wakes the
// vipers in the grass and drops spiders from the trees.
// Once mansion1_event1.
#pragma once
#include "world/arena.hpp"

struct mansion1_bait_ambush : level_event {
    enum Wave { bait_taken = 0, strike = 1 };
    bool bait_gone = false;

    void on_step() override;
    bool ready() const override { return bait_gone; }
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};
