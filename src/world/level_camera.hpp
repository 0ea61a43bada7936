// The level camera: keeps the view on the hero inside the view bounds, looking ahead where he faces, sinking
// into drops beside him and looking up or down when he holds Up or Down on the ground.
#pragma once
#include "effects/camera_edges.hpp"
#include "runtime/world.hpp"

#include <array>

struct player;

struct level_camera : rt::Instance, fx::CameraEdges {
    static constexpr double view_width = 384, view_height = 216, centre_x = 192, centre_y = 108;

    double prev_x_view = 0, prev_y_view = 0;
    double float_x_view = 0, float_y_view = 0;
    bool follow_player = true;
    bool instant_camera = true;
    double camera_speed_x_default = 20;
    double camera_speed_x = 20;
    double camera_speed_x_max = 100;
    double camera_x_field = 32;
    double camera_x_field_delta = 0;
    double camera_x_field_delta_max = 16;
    double camera_y_field = 4;
    double camera_speed_y_max = 30;
    double camera_speed_y = 30;
    double camera_speed_y_drop_shift = 1;
    int stance_up_counter = 0, stance_down_counter = 0;
    double stance_shift = 0;
    double char_face = 1, prev_char_face = 1;
    double char_x = 0, prev_char_x = 0;
    double y_anchor = 0;
    double y_wall_shift = 0;
    std::array<double, 7> wall_distance{};
    double wall_check_distance = 64;
    double current_wall_check_distance = 64;

    void on_create() override;
    void on_end_step() override;

    // Screen shakes jolt the remembered edges; the next end step eases back from them.
    double& remembered_left() override { return prev_x_view; }
    double& remembered_top() override { return prev_y_view; }

private:
    void follow_facing(const player& hero);
    void follow_movement(const player& hero);
    void aim_sideways(const player& hero);
    void probe_ground(const player& hero);
    void probe_landing(const player& hero);
    void speed_up_fall(const player& hero);
    double look_down_margin(int direction, const rt::Box& body);
    void look_up_and_down(const player& hero, double& y);
};
