// The sorceress's Retribution: three clouds gather at the top of the view and strike one enemy on screen every
// 76 steps until the storm's strikes are spent. It follows her from room to room.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/layer.hpp"

struct breakable;
struct sorc_ult_cloud;

/// The storm's driver: hangs the clouds, chooses each strike's target and strikes it.
struct sorc_ult_control : rt::Instance {
    enum Timers { cloud_one = 0, cloud_two = 1, cloud_three = 2, search = 3, strike = 4 };
    rt::Ref<sorc_ult_cloud> cloud1, cloud2, cloud3, cloud_active;
    rt::Ref<breakable> ult_target;
    double damage = 2.5;
    double x1 = 152, y1 = 8, x2 = 232, y2 = 15, x3 = 192, y3 = 24;
    rt::Layer cloud_layer;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void choose_target();
    void strike_target();
};

/// A storm cloud: forms, rests at its place on the view with a rare wiggle, flashes before it strikes, fades.
struct sorc_ult_cloud : rt::Instance {
    enum Timers { formed = 0, flicker = 1, flicker_end = 2, wiggle = 3, fade = 4, gone = 5 };
    enum Operations { flash_op = 0 };
    double x_pos = 0, y_pos = 0;
    int wiggle_x = 0, wiggle_y = 0;
    rt::Layer layer_start;
    sorc_ult_cloud();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_user(int n) override;
    void on_animation_end() override;
    void flash();
};
