// Effects the combat rules leave behind: gore pieces, ash, lightning bolts and circle waves.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

struct monster;

namespace combat {

/// Flying gore pieces from a fresh wound, aimed between two directions (the gore's own class).
void blood_gibs(monster& m, int pieces, double dir_lo, double dir_hi);
/// The ash figures a burnt or shocked body crumbles into (the gore's own class).
void bone_ash(monster& m, int pieces, bool shock);
/// Two bolts, light cyan and light blue, that flicker for `cycles` cycles of 3 steps.
void lightning_pair(double x1, double y1, double x2, double y2, int cycles);
/// A ring that grows from `radius` by `growth` each step for `steps` steps.
void circle_wave(double x, double y, double radius, double growth, int steps, rt::Ink ink);

} // namespace combat

/// A jagged bolt between two points, redrawn every 3 steps.
struct combat_bolt : rt::Instance {
    double x2 = 0, y2 = 0;
    int cycles = 3;
    rt::Ink ink = 11;
    int seed = 0;
    void on_create() override { timers[0] = cycles * 3; }
    void on_step() override { seed += 1; }
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
    void on_draw() override;
};

/// A growing ring.
struct combat_wave : rt::Instance {
    double radius = 8, growth = 4;
    int steps = 16, age = 0;
    rt::Ink ink = 15;
    void on_step() override;
    void on_draw() override;
};
