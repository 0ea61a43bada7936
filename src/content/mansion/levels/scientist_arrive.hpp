// The scientist walking in at the end of the laboratory accident: he glides in from the right in lurches,
// crushes the lab hand and takes the game to the arena, where the hold he took over from it ends.
#pragma once
#include "runtime/asset.hpp"
#include "world/level_events.hpp"

inline const rt::Sprite spr_mansion_scientist_arrive{"spr_mansion_scientist_arrive"};

struct mansion_scientist_arrive : scene {
    enum Wave { leave = 0 };
    static constexpr double arrive_y = 165; // the height he walks in at
    int frame_speed = 5;
    int step_count = 0;
    bool crushed = false;

    mansion_scientist_arrive();
    void on_create() override;
    void on_step() override;
    void on_wave(int n) override;
    /// Shown still at the frame of the crush, as after the scene.
    void stand_crushed();
};
