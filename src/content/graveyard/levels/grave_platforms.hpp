// The graveyards' moving platforms: sarcophagus lids hung on chains, one-way floors that ride where a lever sends
// them (the sepulcher's timed pairs, the depths' lifts).
#pragma once
#include "world/moving_pieces.hpp"

struct grave_platform_movable1 : platform_moving {
    grave_platform_movable1();
    void on_draw() override { draw_self(); }
};
struct grave_platform_movable2 : platform_moving {
    grave_platform_movable2();
    void on_draw() override { draw_self(); }
};
