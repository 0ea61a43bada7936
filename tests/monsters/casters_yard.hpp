// The bestiary's yard with the plain test hero standing in it, for the tests of the fiend, the lich, the
// heretic and the necromancer. The ground is at y 320 (a pit from x 704 to 768), the shelf at 256 from x 320 to
// 576, a drop-through platform at 256 from x 832 to 960.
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

#include <filesystem>

namespace casters {

class Yard : public ::testing::Test {
public:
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
        put_hero(96, 320);
        h.steps(2);
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = false;
    }

    /// Stands the hero with its feet on the line given.
    void put_hero(double x, double feet)
    {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = feet - 16;
        hero->v_move = 0;
    }
    void refill() { hero->hp = hero->hp_check = hero->hp_max = 9; }
    /// Makes a monster of the kind with its box bottom on `feet` (or its origin at y for a floating one).
    template <class T> T& make(double x, double feet, double facing = 1)
    {
        auto* m = rt::create<T>(x, feet, rt::layer_or_create("Monsters", 100));
        m->y -= m->box().bottom - feet;
        m->float_y = m->ystart = m->y;
        m->xscale = facing;
        return *m;
    }
    template <class T> T& make_at(double x, double y, double facing = 1)
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create("Monsters", 100));
        m->xscale = facing;
        return *m;
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) h.steps(1), refill(), ++n;
        return n;
    }
    /// Steps, counting the steps in which the hero lost hit points.
    int hurts_over(int steps)
    {
        int hurts = 0;
        for (int i = 0; i < steps; ++i) {
            refill();
            h.steps(1);
            if (hero->hp < 9) ++hurts;
        }
        refill();
        return hurts;
    }
    void film(const char* name, double view_x, double view_y, int frames, int every)
    {
        rt::view().x = view_x, rt::view().y = view_y;
        const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
        EXPECT_TRUE(std::filesystem::exists(out / name));
    }

    drive::Harness h;
    player_playable* hero = nullptr;
};

} // namespace casters
