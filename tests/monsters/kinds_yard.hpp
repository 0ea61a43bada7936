// A yard for the monster kinds: the cultist's test room (ground at y 240 walled at x 16 and 496, a shelf from
// 304 to 496 with its top at 176 and a ladder up its left side), a hero held still where a test puts it, and
// a record of the hits it takes.
#pragma once
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <filesystem>

/// The hero as the monsters see it: the hunter's figure standing where the test puts it; a hazard it touches
/// counts a hit.
struct kinds_hero : rt::Instance {
    kinds_hero() { sprite = rt::Sprite::find("spr_hunter_stand_rifle"); }
    void touch_hazard(hazard& h);
    static void setup(rt::ClassSetup& c) { c.collides<&kinds_hero::touch_hazard>(); }
};

namespace yard {

struct hero_state {
    bool invul = false;
    int grounded = 1;
    int hits = 0;
};
inline hero_state hero_now;

class KindsYard : public ::testing::Test {
public:
    void SetUp() override
    {
        hero_now = {};
        effects_create_particles();
        g::monster_pause = false;
        g::character = rt::Class::of<kinds_hero>();
        h.room("room_cultist_test");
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
        if (!rt::exists<kinds_hero>()) rt::create<kinds_hero>(64, 224);
        if (!rt::exists<monster_activator>()) rt::create<monster_activator>(0, 0);
        put_hero(64, 240);
        rt::view().x = 64, rt::view().y = 72;
    }
    void TearDown() override
    {
        combat::hero_bridge = {};
        g::character = {};
        g::monster_pause = false;
    }

    rt::Instance& hero() { return *rt::first<kinds_hero>(); }
    /// Stands the hero with its feet on the line given; the hero itself is held still.
    void put_hero(double x, double feet)
    {
        hero().x = x;
        hero().y += feet - hero().box().bottom;
    }
    /// A monster of the class named, its box bottom on the feet line given, facing as given.
    template <class T> T& make(double x, double feet, double facing)
    {
        auto* m = rt::create<T>(x, feet, rt::layer_or_create("Monsters", 100));
        m->y += feet - m->box().bottom;
        m->float_y = m->y;
        m->destination = m->y;
        m->xscale = facing;
        return *m;
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) h.steps(1), ++n;
        return n;
    }
    /// A film strip of what follows, into the monster shots folder.
    void film(const char* name, int frames, int every)
    {
        const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
    }
    drive::Harness h;
};

} // namespace yard
