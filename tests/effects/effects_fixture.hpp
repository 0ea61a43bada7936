// A plain room with the game's data loaded, the particle systems made and a camera that shakes can jolt.
#pragma once
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "effects/camera_edges.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>
#include <memory>

/// Stands in for the level camera: it puts the view where its remembered edges say and does not ease, so a
/// test sees every push of a shake as it is.
struct still_camera : rt::Instance, fx::CameraEdges {
    double prev_x_view = 0, prev_y_view = 0;
    double& remembered_left() override { return prev_x_view; }
    double& remembered_top() override { return prev_y_view; }
    void on_end_step() override
    {
        rt::view().x = prev_x_view;
        rt::view().y = prev_y_view;
    }
};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness = std::make_unique<drive::Harness>(drive::Options{.seed = 5});
        rt::RoomPlan plan;
        plan.name = "effects_test_room";
        plan.width = 1024;
        plan.height = 512;
        plan.layers.push_back({rt::LayerData{.name = "Instances", .depth = 0}, {}});
        plan.layers.push_back({rt::LayerData{.name = "Aftereffects", .depth = 90}, {}});
        rt::world().goto_room(rt::define_room(plan));
        core::create_menu_and_blood_systems();
        core::create_level_systems();
        pt::drop_dk_grey = rt::particle_type_create();
        pt::drop_dk_grey->set_life(60, 90);
        pt::electric_sparkle = rt::particle_type_create();
        pt::electric_sparkle->set_life(16, 24).set_direction(0, 359);
        g::monster_pause = false;
    }
    void TearDown() override
    {
        g::monster_pause = false;
        harness.reset();
    }
    void steps(int n) { harness->steps(n); }
    /// The ink of the last finished picture at a point of the room.
    static rt::Ink ink_at(double x, double y)
    {
        return rt::last_picture().at(static_cast<int>(x - rt::view().x), static_cast<int>(y - rt::view().y));
    }

    std::unique_ptr<drive::Harness> harness;
};
