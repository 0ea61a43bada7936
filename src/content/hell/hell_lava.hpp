// The hell areas' lava: columns of it creeping up behind the area, each at its own pace, and pools on the floor
// that spit bubbles and flames. The Infernalist's fight speeds the columns up and slows them after its death.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_hell_lava1{"spr_hell_lava1"};
inline const rt::Sprite spr_hell_lava2{"spr_hell_lava2"};

/// A column of lava that keeps its place in the view and creeps upward one pixel every `lava_speed` steps.
struct hell_lava1 : rt::Instance {
    double x_shift = 0; // from the view's left edge
    int frame = 0;
    int lava_shift = 0;
    double lava_speed = 12; // steps a pixel of creep; others write it

    hell_lava1() { sprite = spr_hell_lava1; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// A pool's surface, one picture every 16 px of its scale: the wider the pool, the more often it bursts.
struct hell_lava2 : rt::Instance {
    int tiles = 1;
    int frames = 30; // the burst interval
    int frame = 0;
    int churn = 0; // steps of the surface's slow roll, for its picture only
    rt::PartEmitter se;

    hell_lava2() { sprite = spr_hell_lava2; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    void burst();
};
