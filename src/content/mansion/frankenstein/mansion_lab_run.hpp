// The laboratory hand of the generator approach, who runs for his door when he sees the hero.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/world.hpp"

inline const rt::Sprite spr_mansion_lab_run{"spr_mansion_lab_run"};
inline const rt::Sprite spr_mansion_lab_run_exit{"spr_mansion_lab_run_exit"};

/// A laboratory hand who bolts for the door when he sees the hero.
struct mansion_lab_run : rt::Instance {
    int frame = 0, frame_speed = 5;
    double walk_speed = 0.5;
    bool active = false, door_exit = false;
    double float_x = 0;
    mansion_lab_run();
    void on_create() override;
    void on_step() override;
};
