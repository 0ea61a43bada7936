// The ghost torch's arena: lit, it calls eyes, ghosts and banshees in a fixed order, and then it goes out for good
// and the way on opens.
// Once grave4_event6.
#pragma once
#include "world/arena.hpp"

struct ghost_torch_flame;

struct grave4_torch_arena : level_event {
    enum Wave {
        eyes_wave = 1,
        ghosts_wave = 2,
        banshee_wave = 3,
        settle = 4,
        put_out = 5,
        open_up = 6,
        hold_torch = 7
    };
    double monster_y1 = 0, monster_y2 = 0, x_center = 0;
    int eye_waves = 3, eyes = 4, eye_delay = 60, ghost_waves = 3, ghosts = 2, ghost_delay = 90, banshee_waves = 3;
    static void setup(rt::ClassSetup& c);
    grave4_torch_arena();
    void on_create() override;
    bool ready() const override { return false; } // the flame starts it, never the hero
    void on_wave(int n) override;
    void touch_flame(ghost_torch_flame& flame);
};
