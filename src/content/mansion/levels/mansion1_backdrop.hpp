// The night behind the mansion's garden: a sky with the moon and drifting clouds, three rows of trees and the
// house on its rise, each moving with the camera at its own rate.
#pragma once
#include "world/parallax.hpp"

/// The sky over the garden, with its moon and clouds, kept to the view.
struct mansion1_sky_bg : rt::Instance {
    mansion1_sky_bg();
    void on_create() override;
    void on_draw() override;
};

/// The far trees: a strip tiled across the view at half the camera's speed.
struct mansion1_trees1_bg : forest_parallax1 {
    mansion1_trees1_bg();
    void on_create() override;
};

/// The middle trees: one wide picture drawn twice, side by side.
struct mansion1_trees2_bg : parallax_restricted {
    mansion1_trees2_bg();
    void on_create() override;
    void on_draw() override;
};

struct mansion1_trees3_bg : parallax_restricted {
    mansion1_trees3_bg();
    void on_create() override;
};

struct mansion1_house_bg : parallax_restricted {
    mansion1_house_bg();
    void on_create() override;
};
