// The yards whose hero is a still figure: the hunter's picture standing where a test puts it, seen by the
// monsters through the hero bridge, which reports the facts a test sets and counts the hits the figure takes.
// A yard names its room and its hero class (each yard's own, derived from `still_hero`); the tests make their
// kinds in it, step until something holds and film what follows.
#pragma once
#include "combat/hero_link.hpp"
#include "combat/monster_activator.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "runtime/world.hpp"
#include "step_until.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// The still hero's figure.
struct still_hero : rt::Instance {
    still_hero() { sprite = rt::Sprite::find("spr_hunter_stand_rifle"); }
};

namespace yard {

/// What the monsters read of the hero, and the hits they landed.
struct hero_state {
    bool invul = false;
    int grounded = 1;
    int hits = 0;
};
inline hero_state hero_now;

template <class Hero> class StillYard : public ::testing::Test {
public:
    /// The yard's room, and the layer its hero stands on (none: the room's first).
    explicit StillYard(std::string room, std::string hero_layer = {})
        : room_(std::move(room)), hero_layer_(std::move(hero_layer))
    {
    }

    void SetUp() override
    {
        hero_now = {};
        g::monster_pause = false;
        g::character = rt::Class::of<Hero>();
        h.room(room_);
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
        if (!rt::exists<Hero>())
            rt::create<Hero>(64, 0, hero_layer_.empty() ? rt::Layer() : rt::layer_or_create(hero_layer_, 50));
        if (!rt::exists<monster_activator>()) rt::create<monster_activator>(0, 0);
    }
    void TearDown() override
    {
        combat::hero_bridge = {};
        g::character = {};
        g::monster_pause = false;
    }

    rt::Instance& hero() { return *rt::first<Hero>(); }
    /// Stands the hero with its feet on the line given; the hero itself is held still.
    void put_hero(double x, double feet)
    {
        hero().x = x;
        hero().y += feet - hero().box().bottom;
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        return fixture::step_until([&] { h.steps(1); }, done, limit);
    }
    /// A film strip of the next steps into the monster shots folder, seen from the view as it stands.
    void film(const std::string& name, int frames, int every)
    {
        const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
        EXPECT_TRUE(std::filesystem::exists(out / name));
    }
    /// The same with the view's corner moved to (vx, vy) first.
    void film(const std::string& name, double vx, double vy, int frames, int every)
    {
        rt::view().x = vx, rt::view().y = vy;
        film(name, frames, every);
    }

    drive::Harness h;

private:
    std::string room_, hero_layer_;
};

} // namespace yard
