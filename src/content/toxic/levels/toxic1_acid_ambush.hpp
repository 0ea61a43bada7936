// Slimes asleep on the bed of the pump pool: 30 steps after the acid has left the ambush's box (drained below
// it, or gone), six of them lie on the bed, to rise as the hero comes down to them.
// Once toxic1_event2.
#pragma once
#include "world/level_events.hpp"

struct toxic_acid;

struct toxic1_acid_ambush : timed_trigger {
    enum Timers { acid_gone = 0 };
    static constexpr int wait = 30;

    static void setup(rt::ClassSetup& c);
    toxic1_acid_ambush();
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void on_draw() override {}
    void touch_acid(toxic_acid&) { timers[acid_gone] = wait; }
};
