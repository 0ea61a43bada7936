// The screen fade: darkens the picture in seven levels through a darkening palette and lightens it back, so the
// picture keeps the art's sixteen colours. While a fade exists the pause menu cannot open.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

namespace asset {
inline const rt::Sprite spr_darken_palette{"spr_darken_palette"};
}

struct transition_fade : rt::Instance {
    enum Operation { fade_out_op = 0, fade_in_op = 1 };
    bool fade_out = false;
    bool fade_in = false;
    int fade_speed = 6; // steps per darkness level
    int palette = 1;    // darkness level, 1 lightest to 7 darkest
    int palette_min = 1, palette_max = 7;
    int frame = 0; // steps since the fade began

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_user(int n) override;

    /// The palette row the picture is drawn through: 0 (unchanged) to 3 (darkest).
    int palette_row() const { return palette / 2; }
};
