// A yard for the tests of single kinds: the bestiary's room, the plain test hero standing still where the test
// puts him, and helpers to make a kind, wait for something and count the hits the hero took.
#pragma once
#include "combat/monster.hpp"
#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

class Lair : public ::testing::Test {
public:
    static constexpr double health = 50;
    drive::Harness h;
    player_playable* hero = nullptr;
    int hits = 0;
    std::array<double, 4> bounds{};

    void SetUp() override
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::of<test_hero>();
        rt::input().release_all();
        h.room("room_bestiary");
        h.steps(2);
        hero = static_cast<player_playable*>(g::character.first());
        ASSERT_NE(hero, nullptr);
        hero->hp = hero->hp_check = hero->hp_max = health;
        put_hero(96, 320);
        bounds = {g::view_l, g::view_r, g::view_top, g::view_bot};
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = false;
        // A pedestal left holding a border when the room goes would hold it into the next test's yard.
        g::view_l = bounds[0], g::view_r = bounds[1], g::view_top = bounds[2], g::view_bot = bounds[3];
    }
    /// Stands the hero with its feet on the line given.
    void put_hero(double x, double feet)
    {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = feet - 16;
        hero->v_move = 0;
    }
    /// One step; a hit the hero took is counted and his health filled up again.
    void step()
    {
        h.steps(1);
        if (hero->hp < health) ++hits;
        hero->hp = hero->hp_check = health;
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) step(), ++n;
        return n;
    }
    template <class T> T& make(double x, double y, const char* layer = "Monsters")
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create(layer, 100));
        m->active = true;
        return *m;
    }
    /// A film strip of what follows, for looking at.
    void film(const std::string& name, int frames, int every, double view_x, double view_y)
    {
        rt::view().x = view_x, rt::view().y = view_y;
        const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
    }
};
