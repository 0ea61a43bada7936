// Breaking the reading room's wooden cover opens the whole west wing to the camera.
// Once mansion3_event2.
#pragma once
#include "world/arena.hpp"

struct mansion3_west_wing : level_event {
    enum Wave { cover_gone = 0 };
    void on_step() override;
    void on_wave(int n) override;
};
