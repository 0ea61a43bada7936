// The drowned town's test yard: the monsters' room (ground at y 240 walled at x 16 and 496, a shelf from 304 to
// 496 with its top at 176 and a ladder up its left side), a still hero standing where a test puts it, floodwater
// laid where a test asks, and a tally of a class's instances.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "effects/particles/builders.hpp"
// The still yard's film strips go to the town's own folder.
#define MK_MONSTER_SHOTS MK_TOWN_SHOTS
#include "monsters/still_yard.hpp"
#include "world/water.hpp"

#include <set>

/// The hero as the town's monsters see it: a hazard it touches counts a hit.
struct town_hero : still_hero {
    void touch_hazard(hazard& h);
    static void setup(rt::ClassSetup& c) { c.collides<&town_hero::touch_hazard>(); }
};

namespace town_test {

constexpr double ground = 240;

class TownYard : public yard::StillYard<town_hero> {
public:
    TownYard() : StillYard("room_cultist_test") {}
    void SetUp() override
    {
        effects_create_particles();
        StillYard::SetUp();
        put_hero(64, ground);
        rt::view().x = 64, rt::view().y = 72;
        g::view_l = 0, g::view_r = 512; // the room's whole width, as a level's bounds would give it
    }
    rt::Layer monsters() { return rt::layer_or_create("Monsters", 100); }
    /// A T with its box bottom on the feet line, facing as given.
    template <class T> T& make(double x, double feet, double facing = 1)
    {
        auto* m = rt::create<T>(x, feet, monsters(), [&](T& fresh) { fresh.xscale = facing; });
        m->y += feet - m->box().bottom;
        m->float_x = m->x;
        m->float_y = m->y;
        m->destination = m->y;
        return *m;
    }
    /// A strip of floodwater from x `left`, `width` px wide, its surface at y `surface`, filling down to the ground.
    water2& flood(double left, double width, double surface)
    {
        auto* w = rt::create<water2>(left, surface, rt::layer_or_create("Aftereffects", 40),
                                     [&](water2& fresh) { fresh.xscale = width / 16; });
        return *w;
    }
    /// Kills a monster outright, as a blow that takes all it has would.
    void kill(monster& m) { m.deliver(m.hp + 10, 0); }
    int hits() const { return yard::hero_now.hits; }
};

/// Counts the instances of a class that ever existed while it watched, step by step.
template <class T> struct Tally {
    std::set<rt::Id> seen;
    void look()
    {
        rt::each<T>([&](T& t) { seen.insert(t.id()); });
    }
    int count() const { return static_cast<int>(seen.size()); }
};

} // namespace town_test
