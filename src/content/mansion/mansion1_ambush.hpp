// The bait in the garden: a chest left in the open. Once it has been taken, stepping out of its hollow wakes the
// vipers in the grass and drops spiders from the trees; a little further on a second nest strikes.
#pragma once
#include "world/arena.hpp"

struct mansion1_event1 : level_event {
    enum Wave { bait_taken = 0, strike = 1 };
    bool bait_gone = false;

    void on_step() override;
    bool ready() const override { return bait_gone; }
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};

struct mansion1_event2 : level_event {
    bool armed = false; // by the first ambush

    bool ready() const override { return armed; }
    void on_trigger(player& hero) override;
};
