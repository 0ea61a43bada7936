// A one-shot cloud of smoke after a blast; it holds its image while monsters are paused.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_explosion_smoke{"spr_explosion_smoke"};

struct explosion_smoke : rt::Instance {
    int frame = 0;
    int frame_speed = 4; // steps per image

    explosion_smoke();
    void on_step() override;
};
