// The level mechanisms' yard: the real game headless with a plain hero, and rooms built in code where a test
// needs exact terrain.
#pragma once
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "step_until.hpp"
#include "test_hero.hpp"
#include "world/level_camera.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    /// Steps until `done` holds, at most `limit` steps; the steps taken (`limit` when it never held).
    template <class F> int until(F done, int limit)
    {
        return fixture::step_until([&] { h.steps(1); }, done, limit);
    }

    drive::Harness h;
};

/// A flat yard for a mission's pieces: a floor across a room built in code, 600 high, a level controller and the
/// plain test hero, with no mission or level data behind it.
class FlatYard : public Yard {
public:
    static constexpr double ground = 400;
    /// Holes in the floor, left edge and width, for the next `lay`.
    std::vector<std::pair<double, double>> gaps;
    bool end_walls = false; // walls up from the floor at both ends of the room
    double view_r = 0;      // the view may not go right of it (the room's width when 0)

    /// Builds and enters a room `width` px wide, its floor at `ground`, the hero at `hero_x`; `more` adds to it.
    template <class F> void lay(const std::string& room, int width, double hero_x, F&& more)
    {
        g::level_type = 0; // a plain yard, whatever a mission test left behind
        g::current_mission = 0;
        g::view_top = 0, g::view_bot = 600, g::view_l = 0, g::view_r = view_r ? view_r : width;
        Plan p(room, width, 600);
        double from = 0;
        for (const auto& [left, w] : gaps) {
            p.wall(from, ground, left - from, 200);
            from = left + w;
        }
        p.wall(from, ground, width - from, 200);
        if (end_walls) p.wall(0, 0, 16, ground).wall(width - 16, 0, 16, ground);
        p.put("game_controller", 32, 16).hero(hero_x, ground - 16);
        more(p);
        p.define();
        enter(room, 30);
    }
    void lay(const std::string& room, int width, double hero_x = 200)
    {
        lay(room, width, hero_x, [](Plan&) {});
    }
    rt::Layer monsters() { return rt::layer_or_create("Monsters", 60); }
};

} // namespace fixture
