// The skull platform: shooting its trigger raises a one-way floor that stays up while the hero uses it and
// sinks back into a new trigger 60 steps after he leaves it.
#pragma once
#include "world/levers.hpp"

inline const rt::Sprite spr_skull_temp_platform{"spr_skull_temp_platform"};
inline const rt::Sprite spr_skull_temp_platform_trigger{"spr_skull_temp_platform_trigger"};
inline const rt::Sprite spr_moving_chain_v{"spr_moving_chain_v"};

struct player;
struct platform_unstable;

/// A lever that leaves no spent lever behind: its breaking raises the platform.
struct skull_temp_platform_trigger : lever_active {
    enum Timers { next_glint = 2 };
    skull_temp_platform_trigger() { sprite = spr_skull_temp_platform_trigger; }
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

struct skull_temp_platform : rt::Instance {
    enum Timers { sink = 1, back_to_trigger = 2 };
    bool active = false;
    rt::Layer wall_layer;
    rt::Ref<platform_unstable> my_platform;
    rt::Class my_trigger;

    skull_temp_platform() { sprite = spr_skull_temp_platform; }
    void on_create() override;
    void on_animation_end() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void touch_hero(player& hero);
    static void setup(rt::ClassSetup& c);
};

/// Chains drawn along walls that move; level events start and stop their animation.
struct moving_chain_v : rt::Instance {
    moving_chain_v() { sprite = spr_moving_chain_v; }
    void on_create() override { image_speed = 0; }
    void on_draw() override;
};
