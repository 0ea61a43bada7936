// What the graveyards show behind their play: the parallax sky (the day with its sun, the night with its moon),
// its clouds creeping across, the far hills and the lone tree; and the ghost world that a ghost torch opens,
// a swirl at the middle of the screen with twinkling stars and ghosts rising out of the ground. None of it
// touches anyone.
#pragma once
#include "world/parallax.hpp"

/// The day sky over a graveyard: fixed to the view, its sun and clouds creeping with the camera, the far
/// hills twice as fast and climbing as the camera goes down.
struct grave_parallax1 : rt::Instance {
    rt::Sprite skylight, clouds1, clouds2, clouds3, sky, bg1;
    int sky_image = 0, bg_image = 0;
    double skylight_x = 200, skylight_y = 100, skylight_shift = 40;
    double clouds_y1 = 0, clouds_y2 = 0;
    double cloud_x = 0, cloud_x_double_draw = 0;
    double cloud_x1 = 0, cloud_x2 = 0, cloud_x3 = 0;
    int cloud_frames1 = 120, cloud_frames2 = 180, cloud_frames3 = 240;
    int cloud_frame1 = 60, cloud_frame2 = 90, cloud_frame3 = 120;
    double bg_x = 0, bg_x_double_draw = 0;

    void on_create() override;
    void on_draw() override;

private:
    void draw_band(rt::Sprite band, double offset, double s, double top) const;
};

/// The night sky: the same pieces under the moon.
struct grave_parallax2 : grave_parallax1 {
    void on_create() override;
};

/// A lone dead tree on a far rise, barely moving with the camera.
struct grave_bg_tree1 : parallax_restricted {
    grave_bg_tree1();
    void on_create() override;
};

/// The ghost world's swirl at the middle of the screen: once started it keeps sending up ghosts and lighting
/// stars while its layer shows, and stops by itself once the layer is hidden.
struct grave_bg_swirl : rt::Instance {
    enum Timers { star = 0, ghost = 1 };
    enum Operations { start_swirl_op = 0 };
    grave_bg_swirl();
    void on_create() override;
    void on_user(int n) override;
    void on_timer(int n) override;
    void on_draw() override;
    void start_swirl();

private:
    bool layer_shown() const;
    void send_ghost(double gx, double gy) const;
};

/// A ghost rising from below the screen through the ghost world, drifting a little with the camera.
struct grave_bg_ghost : parallax_restricted {
    int frame_max = 8, frame = 0;
    void on_create() override;
    void on_step() override;
};

/// A twinkle of the ghost world: one flash and it is gone.
struct grave_bg_ghost_star : rt::Instance {
    grave_bg_ghost_star();
    void on_create() override;
    void on_animation_end() override { destroy(); }
};
