// The death knights' pit: they dig out one after another, and once none stands the walls either side slide apart.
// Once grave5_event4.
#pragma once
#include "world/arena.hpp"

struct grave5_knights_pit : level_event {
    enum Wave { knights = 0, walls = 1 };
    double x_center = 0;

    grave5_knights_pit();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
