// The floating "QUICKSAVE" label shown where a quick-save is announced: it blinks between two colour pairs, rises
// slowly and is gone 12 px above where it started.
#pragma once
#include "runtime/instance.hpp"

struct quicksave_text : rt::Instance {
    enum Timers { blink = 0, rise = 1 };
    bool lit = false;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};
