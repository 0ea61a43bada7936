// The street levels' distant backdrop: the night sky held to the view and up to three rows of the town in front
// of it, each scrolling slower than the camera, the farthest slowest. A room places one for each band of view
// heights it should show in, and may leave the nearer rows off.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <array>

inline const rt::Sprite spr_street_lvl1_bg_parallax0{"spr_street_lvl1_bg_parallax0"};
inline const rt::Sprite spr_street_lvl1_bg_parallax1{"spr_street_lvl1_bg_parallax1"};
inline const rt::Sprite spr_street_lvl1_bg_parallax2{"spr_street_lvl1_bg_parallax2"};
inline const rt::Sprite spr_street_lvl1_bg_parallax3{"spr_street_lvl1_bg_parallax3"};

/// The sky at the view's corner and rows 1 (far) to 3 (near) at the instance's y, +`sprite_bg2_y` and
/// +`sprite_bg3_y`; the instance's x is where the rows' scroll starts. It draws only while the view's top lies in
/// [`y_min`, `y_max`).
struct streets_bg_parallax1 : rt::Instance {
    /// One row of the town as it is drawn: its picture, how far under row 1 it hangs, its width, the largest offset
    /// at which one copy still fills the view, and how many camera pixels move it one.
    struct Row {
        rt::Sprite sprite;
        double y = 0;
        double width = 0, shift_max = 0, shift_step = 1;
    };

    double y_min = 0, y_max = 0; // y_max 0 until creation: the room's height
    rt::Sprite sprite_bg0 = spr_street_lvl1_bg_parallax0;
    rt::Sprite sprite_bg1 = spr_street_lvl1_bg_parallax1;
    rt::Sprite sprite_bg2 = spr_street_lvl1_bg_parallax2;
    rt::Sprite sprite_bg3 = spr_street_lvl1_bg_parallax3;
    double sprite_bg2_y = 59, sprite_bg3_y = 91;
    // Measured from the pictures at creation, and again at room start for a room that gave a row another one.
    double sprite_bg1_width = 0, sprite_bg2_width = 0, sprite_bg3_width = 0;
    double sprite_bg1_shift_max = 0, sprite_bg2_shift_max = 0, sprite_bg3_shift_max = 0;
    double sprite_bg1_shift_step = 128, sprite_bg2_shift_step = 64, sprite_bg3_shift_step = 8;
    bool draw_bg_2 = true, draw_bg_3 = true;

    streets_bg_parallax1();
    void on_create() override;
    void on_room_start() override;
    void on_draw() override;

    /// How far row `k` (0 far to 2 near) stands left of the view's left edge when that edge is at `vx`; negative
    /// while the view is left of the instance.
    double offset(int k, double vx) const;
    /// The rows in front of the sky, far to near.
    std::array<Row, 3> rows() const;

private:
    void measure();
};
