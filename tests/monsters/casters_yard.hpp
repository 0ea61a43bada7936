// The hero's yard for the tests of the fiend, the lich, the heretic and the necromancer: the hero is kept at 9
// hit points between steps, so that the steps in which he was hurt can be counted.
#pragma once
#include "hero_yard.hpp"
#include "step_until.hpp"

namespace casters {

class Yard : public HeroYard {
public:
    void SetUp() override
    {
        HeroYard::SetUp();
        if (HasFatalFailure()) return;
        put_hero(96, 320);
        h.steps(2);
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
        return fixture::step_until(
            [&] {
                h.steps(1);
                refill();
            },
            done, limit);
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
};

} // namespace casters
