// A single crackle of electric sparks with a zap, two steps after it is made; the object ends eight steps later.
#pragma once
#include "effects/zaps.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct sparkle_burst : rt::Instance {
    enum Timers { crackle = 0, burst_end = 1 };

    int particles = 6;
    rt::PartType particle_type;
    rt::PartEmitter emitter; // in the monster system, over the 2 x 2 box at the point

    void on_create() override;
    void on_timer(int n) override;
    void on_clean_up() override;

private:
    void burst();
};
