// The yard the flying monsters are tried in: walled ground under a low ceiling, a solid shelf (top 160,
// x 240-336), a one-way ledge (top 192, x 560-640) and a pit (x 400-464). The hero is a still figure that
// the test moves by hand; its hits are counted.
#pragma once
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>

/// The hero as the fliers see it: the hunter's figure, standing where the test puts it.
struct sky_hero : rt::Instance {
    sky_hero() { sprite = rt::Sprite::find("spr_hunter_stand_rifle"); }
};

namespace sky {

constexpr double ground = 288;

struct hero_state {
    bool invul = false;
    int grounded = 1;
    int hits = 0;
};
inline hero_state hero_now;

class Yard : public ::testing::Test {
public:
    void SetUp() override
    {
        hero_now = {};
        g::monster_pause = false;
        g::character = rt::Class::of<sky_hero>();
        h.room("room_sky_test");
        h.steps(1);
        if (!rt::particle_system_exists(g::blood_system1)) g::blood_system1 = rt::particle_system_create(85);
        if (!rt::particle_system_exists(g::se_system1)) g::se_system1 = rt::particle_system_create(80);
        combat::hero_bridge = {};
        combat::hero_bridge.read = [](const rt::Instance&) {
            combat::hero_facts f;
            f.invul = hero_now.invul;
            f.grounded = hero_now.grounded;
            return f;
        };
        combat::hero_bridge.hurt = [](rt::Instance&) {
            if (!hero_now.invul) hero_now.hits += 1;
        };
        if (!rt::exists<sky_hero>()) rt::create<sky_hero>(64, 272, rt::layer_or_create("Players", 50));
        if (!rt::exists<monster_activator>()) rt::create<monster_activator>(0, 0);
        put_hero(64, ground);
    }
    void TearDown() override
    {
        combat::hero_bridge = {};
        g::character = {};
    }

    rt::Instance& hero() { return *rt::first<sky_hero>(); }
    /// Stands the hero with its feet on the line given.
    void put_hero(double x, double feet)
    {
        hero().x = x;
        hero().y += feet - hero().box().bottom;
    }
    /// Makes a monster already woken, so that it acts from the next step.
    template <class T> T& make(double x, double y, double facing = 1)
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create("Monsters", 100));
        m->xscale = facing;
        if constexpr (std::is_base_of_v<monster, T>) m->active = true;
        return *m;
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) h.steps(1), ++n;
        return n;
    }
    /// A film strip of the next steps, with the view's corner where given.
    void film(const std::string& name, double vx, double vy, int frames, int every)
    {
        rt::view().x = vx, rt::view().y = vy;
        const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
        EXPECT_TRUE(std::filesystem::exists(out / name));
    }
    drive::Harness h;
};

} // namespace sky
