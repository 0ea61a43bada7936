// A yard for the monster kinds: the cultist's test room (ground at y 240 walled at x 16 and 496, a shelf from
// 304 to 496 with its top at 176 and a ladder up its left side), a hero held still where a test puts it, and
// a record of the hits it takes.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "effects/particles/builders.hpp"
#include "still_yard.hpp"

/// The hero as the monsters see it: the still figure; a hazard it touches counts a hit.
struct kinds_hero : still_hero {
    void touch_hazard(hazard& h);
    static void setup(rt::ClassSetup& c) { c.collides<&kinds_hero::touch_hazard>(); }
};

namespace yard {

class KindsYard : public StillYard<kinds_hero> {
public:
    KindsYard() : StillYard("room_cultist_test") {}
    void SetUp() override
    {
        effects_create_particles();
        StillYard::SetUp();
        put_hero(64, 240);
        rt::view().x = 64, rt::view().y = 72;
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
};

} // namespace yard
