// The level mechanisms' yard: the real game headless with a plain hero, and rooms built in code where a test
// needs exact terrain.
#pragma once
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/level_camera.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fixture {

/// A room of the given size with walls (x, y, w, h), a hero marker, a level controller and the level layers.
struct Plan {
    rt::RoomPlan room;
    Plan(const std::string& name, int w, int h)
    {
        room.name = name;
        room.width = w, room.height = h;
        room.view_r = w, room.view_bot = h;
        room.layers.push_back({rt::LayerData{.name = "Walls", .depth = 100}, {}});
        room.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
        room.layers.push_back({rt::LayerData{.name = "Monsters", .depth = 60}, {}});
    }
    Plan& wall(double x, double y, double w, double h)
    {
        room.layers[0].instances.push_back(
            {.class_name = "wall_stable", .x = x, .y = y, .xscale = w / 16, .yscale = h / 16});
        return *this;
    }
    Plan& put(const std::string& cls, double x, double y, double xscale = 1, double yscale = 1)
    {
        room.layers[1].instances.push_back(
            {.class_name = cls, .name = cls, .x = x, .y = y, .xscale = xscale, .yscale = yscale});
        return *this;
    }
    Plan& hero(double x, double y) { return put("player_position", x, y); }
    void define() { rt::define_room(room); }
};

class Yard : public ::testing::Test {
public:
    void SetUp() override { prepare_test_hero(); }
    void TearDown() override { g::character = {}; }

    void enter(const std::string& room, int settle = 40)
    {
        h.room(room);
        h.steps(settle);
    }
    test_hero& hero() { return *rt::first<test_hero>(); }
    level_camera& camera() { return *rt::first<level_camera>(); }
    void hold_for(const std::string& key, int n)
    {
        h.hold(key);
        h.steps(n);
        h.release(key);
    }
    void put(double x, double y) { place_hero(hero(), x, y); }

    drive::Harness h;
};

} // namespace fixture
