// The hero going through a door: his walk-in pose, then the screen darkens and he either leaves the room or comes
// out at the destination with the new view bounds, 12 steps before the world goes on.
#pragma once
#include "combat/hero_poses.hpp"
#include "world/passage.hpp"

struct transition_fade;

struct player_exit : player_switch, Passage {
    bool active = true;
    int frame = 0;          // steps since creation
    int frame_transfer = 0; // the pose's length: 2 steps a frame
    bool fading = false;
    rt::Ref<transition_fade> fade;

    void on_create() override;
    void on_step() override;

private:
    void transfer();
};
