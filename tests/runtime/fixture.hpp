// Small classes and shapes for the runtime's own tests.
#pragma once
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

namespace fixture {

/// A 16 x 16 box with its origin at the top-left, like a wall.
inline rt::Sprite square()
{
    rt::SpriteData shape;
    shape.name = "test_square";
    shape.width = shape.height = 16;
    shape.box_right = shape.box_bottom = 16;
    shape.frame_count = 4;
    shape.rate = 15;
    return rt::add_sprite(shape);
}

/// A 16-px disc centred on its origin.
inline rt::Sprite disc()
{
    rt::SpriteData shape;
    shape.name = "test_disc";
    shape.width = shape.height = 16;
    shape.origin_x = shape.origin_y = 8;
    shape.box_right = shape.box_bottom = 16;
    shape.mask = rt::MaskKind::ellipse;
    return rt::add_sprite(shape);
}

/// Every test starts from an empty world.
class World : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::world().clear();
        rt::RoomPlan plan;
        plan.name = "test_room";
        plan.width = 1024;
        plan.height = 512;
        plan.layers.push_back({rt::LayerData{.name = "Instances", .depth = 0}, {}});
        rt::world().goto_room(rt::define_room(plan));
    }
    void TearDown() override { rt::world().clear(); }
    static void steps(int n)
    {
        for (int i = 0; i < n; ++i) rt::world().step();
    }
};

} // namespace fixture
