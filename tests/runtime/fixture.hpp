// Small classes and shapes for the runtime's own tests.
#pragma once
#include "runtime/sprite_shape.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

namespace fixture {

/// A 16 x 16 box with its origin at the top-left, like a wall.
inline rt::Sprite square()
{
    static rt::Sprite s = [] {
        rt::Sprite sprite = rt::Sprite::from_id(rt::asset_names::intern(rt::AssetKind::sprite, "test_square"));
        rt::SpriteShape shape;
        shape.width = shape.height = 16;
        shape.box = {0, 0, 16, 16};
        shape.frames = 4;
        shape.rate = 15;
        rt::set_sprite_shape(sprite, shape);
        return sprite;
    }();
    return s;
}

/// A 16-px disc centred on its origin.
inline rt::Sprite disc()
{
    static rt::Sprite s = [] {
        rt::Sprite sprite = rt::Sprite::from_id(rt::asset_names::intern(rt::AssetKind::sprite, "test_disc"));
        rt::SpriteShape shape;
        shape.width = shape.height = 16;
        shape.origin_x = shape.origin_y = 8;
        shape.box = {0, 0, 16, 16};
        shape.mask = rt::MaskKind::ellipse;
        rt::set_sprite_shape(sprite, shape);
        return sprite;
    }();
    return s;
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
