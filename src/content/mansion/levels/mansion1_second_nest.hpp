// A little further on from the bait, a second nest strikes: two vipers, a spider overhead and a nest ahead.
// Once mansion1_event2.
#pragma once
#include "world/arena.hpp"

struct mansion1_second_nest : level_event {
    bool armed = false; // by the first ambush

    bool ready() const override { return armed; }
    void on_trigger(player& hero) override;
};
