// The generator rooms as the tests play them: the plain test hero, his hits counted and his health refilled,
// the boss, its control and its dynamos at hand.
#pragma once
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "content/mansion/frankenstein/frank_battery.hpp"
#include "content/mansion/frankenstein/frank_intro.hpp"
#include "content/mansion/frankenstein/mansion_lab_run.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/level_camera.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class FrankYard : public ::testing::Test {
public:
    static constexpr double health = 50;
    drive::Harness h;
    rt::Ref<player_playable> hero; // found again after each step: a quick-load makes a new one
    int hits = 0;

    int level_type_before = 0, mission_before = 0;
    double bounds_before[4] = {};

    void SetUp() override
    {
        level_type_before = g::level_type, mission_before = g::current_mission;
        bounds_before[0] = g::view_l, bounds_before[1] = g::view_r, bounds_before[2] = g::view_top,
        bounds_before[3] = g::view_bot;
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::of<test_hero>();
        g::current_mission = 1;
        g::level_type = 3;
        if (g::mission_stats.size() < 2) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats)
            if (r.size() < 91) r.resize(91, 0);
        if (g::item_active.size() < 69) g::item_active.resize(69, 0);
        rt::input().release_all();
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = g::player_pause = false;
        g::current_mission = mission_before;
        g::level_type = level_type_before;
        g::view_l = bounds_before[0], g::view_r = bounds_before[1], g::view_top = bounds_before[2],
        g::view_bot = bounds_before[3];
    }
    /// Loads a room and takes the hero it made.
    void enter(const std::string& room)
    {
        h.room(room);
        h.steps(1);
        hero = static_cast<player_playable*>(g::character.first());
        ASSERT_TRUE(hero);
        hero->hp = hero->hp_check = hero->hp_max = health;
    }
    void put_hero(double x, double feet)
    {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = feet - 16;
        hero->v_move = 0;
    }
    void step()
    {
        h.steps(1);
        hero = static_cast<player_playable*>(g::character.first());
        if (hero) {
            if (hero->hp < health) ++hits;
            hero->hp = hero->hp_check = health;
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
    frankenstein* boss() const { return rt::first<frankenstein>(); }
    frank_control* control() const { return rt::first<frank_control>(); }
    std::vector<frank_generator*> generators() const
    {
        std::vector<frank_generator*> all;
        rt::each<frank_generator>([&](frank_generator& g) { all.push_back(&g); });
        return all;
    }
    /// Takes a dynamo out with one blow big enough.
    static void wreck(frank_generator& g) { g.deliver(g.hp, 0); }
    /// The fight past its opening: the boss up on its feet and walking.
    void start_fight()
    {
        until([&] { return boss()->state == frankenstein::walk; }, 600);
        ASSERT_EQ(boss()->state, frankenstein::walk);
    }
    void film(const std::string& name, int frames, int every)
    {
        const auto out = std::filesystem::path(MK_MANSION_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 2);
    }
    void shot(const std::string& name)
    {
        const auto out = std::filesystem::path(MK_MANSION_SHOTS);
        std::filesystem::create_directories(out);
        h.screenshot(out / name, 3);
    }
};
