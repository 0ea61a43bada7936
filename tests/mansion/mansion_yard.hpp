// The mansion's yards: a plain floor built in code for single pieces, and the third floor itself for its events,
// both with the plain test hero, counting the hits he takes and filling his health up again.
#pragma once
#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class MansionYard : public ::testing::Test {
public:
    static constexpr double health = 50;
    static constexpr double floor_y = 400;
    drive::Harness h;
    int hits = 0;
    double bounds[4] = {};

    void SetUp() override
    {
        bounds[0] = g::view_l, bounds[1] = g::view_r, bounds[2] = g::view_top, bounds[3] = g::view_bot;
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::mid_start = {};
        g::character = rt::Class::of<test_hero>();
        rt::input().release_all();
    }
    void TearDown() override
    {
        g::character = {};
        g::mid_start = {};
        g::monster_pause = false;
        // Bounds an arena or a zone wrote would hold the camera in the next test's room.
        g::view_l = bounds[0], g::view_r = bounds[1], g::view_top = bounds[2], g::view_bot = bounds[3];
    }
    /// A hall 1600 px long with its floor at y 400, a platform at `platform_y` over x 900-1100 when given.
    void enter_hall(double platform_y = -1)
    {
        rt::RoomPlan room;
        room.name = "room_mansion_yard";
        room.width = 1600, room.height = 480;
        room.view_r = 1600, room.view_bot = 480;
        room.layers.push_back({rt::LayerData{.name = "Walls", .depth = 100}, {}});
        room.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
        room.layers.push_back({rt::LayerData{.name = "Monsters", .depth = 60}, {}});
        room.layers.push_back({rt::LayerData{.name = "Aftereffects", .depth = 20}, {}});
        room.layers[0].instances.push_back(
            {.class_name = "wall_stable", .x = 0, .y = floor_y, .xscale = 100, .yscale = 5});
        if (platform_y > 0)
            room.layers[0].instances.push_back(
                {.class_name = "platform_stable", .x = 900, .y = platform_y, .xscale = 12.5, .yscale = 1});
        room.layers[1].instances.push_back(
            {.class_name = "game_controller", .name = "game_controller", .x = 16, .y = 16});
        room.layers[1].instances.push_back(
            {.class_name = "player_position", .name = "player_position", .x = 100, .y = 384});
        rt::define_room(room);
        enter("room_mansion_yard", 2);
    }
    void enter(const std::string& room, int settle)
    {
        h.room(room);
        h.steps(settle);
        if (player_playable* p = hero()) p->hp = p->hp_check = p->hp_max = health;
    }
    player_playable* hero() { return static_cast<player_playable*>(g::character.first()); }
    /// Stands the hero with his feet on the line given.
    void put_hero(double x, double feet)
    {
        player_playable* p = hero();
        p->x = p->real_x = x;
        p->y = p->real_y = feet - 16;
        p->v_move = 0;
    }
    void step()
    {
        h.steps(1);
        if (player_playable* p = hero()) {
            if (p->hp < health) ++hits;
            p->hp = p->hp_check = health;
        }
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) step(), ++n;
        return n;
    }
    template <class T> T& make(double x, double y)
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create("Monsters", 60));
        return *m;
    }
    void film(const std::string& name, int frames, int every, double view_x, double view_y)
    {
        rt::view().x = view_x, rt::view().y = view_y;
        const auto out = std::filesystem::path(MK_MANSION_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
    }
};
