// At the laboratory's start the fleeing lab hand is moved on a little, unless the hero stands in this box.
// Once mansions_event2.
#pragma once
#include "runtime/instance.hpp"

struct mansions_fleeing_hand : rt::Instance {
    enum Timers { shift = 0 };
    mansions_fleeing_hand();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};
