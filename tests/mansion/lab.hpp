// The laboratory rooms for the tests: the scientist's arena or the approach, the plain test hero whose health is
// filled up after every step (the hits he took are counted), and helpers to wait, to skip the scientist's
// arrival and to film what follows.
#pragma once
#include "combat/hero_poses.hpp"
#include "combat/player_playable.hpp"
#include "content/mansion/scientist/scientist.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "step_until.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class Lab : public ::testing::Test {
public:
    static constexpr double health = 50;
    static constexpr double floor_y = 192; // the arena's floor
    drive::Harness h;
    rt::Ref<player_playable> hero;     // found again after each step: a quick-load makes a new one
    rt::Ref<player_playable> hero_ref; // the hero goes with his room
    int hits = 0;

    void SetUp() override { enter("room_scientist"); }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = g::player_pause = false;
    }
    void enter(const std::string& room)
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::current_mission = 1;
        g::character = rt::Class::of<test_hero>();
        rt::input().release_all();
        h.room(room);
        h.steps(2);
        hero = static_cast<player_playable*>(g::character.first());
        ASSERT_TRUE(hero);
        hero_ref = hero;
        hero->hp = hero->hp_check = hero->hp_max = health;
    }
    /// Stands the hero with its feet on the line given.
    void put_hero(double x, double feet = floor_y)
    {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = feet - 16;
        hero->v_move = 0;
    }
    void step()
    {
        h.steps(1);
        if (player_playable* p = hero_ref.get()) {
            if (p->hp < health) ++hits;
            p->hp = p->hp_check = health;
        }
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        return fixture::step_until([&] { step(); }, done, limit);
    }
    /// Runs the arrival through: the scientist is placed and the hero free.
    scientist& arrived()
    {
        until([] { return !rt::exists<scientist_intro>(); }, 400);
        scientist* s = mansion::the_scientist();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    /// The arena without its arrival: nothing moves but what a test makes.
    void quiet()
    {
        rt::each<scientist_intro>([](scientist_intro& i) { i.destroy(); });
        rt::each<player_pause_marker>([](player_pause_marker& m) { m.destroy(); });
        step();
    }
    /// A film strip of what follows, written beside the tests.
    void film(const std::string& name, int frames, int every)
    {
        std::filesystem::create_directories("mansion_shots");
        h.film(std::filesystem::path("mansion_shots") / name, frames, every, 2);
    }
};
