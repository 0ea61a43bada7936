// A yard for the tests of single kinds: the hero's yard, the hero standing still where the test puts him with
// his health filled up after every step, and the hits he took counted.
#pragma once
#include "hero_yard.hpp"
#include "step_until.hpp"

class Lair : public HeroYard {
public:
    static constexpr double health = 50;
    int hits = 0;

    void SetUp() override
    {
        HeroYard::SetUp();
        if (HasFatalFailure()) return;
        hero->hp = hero->hp_check = hero->hp_max = health;
        put_hero(96, 320);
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
        return fixture::step_until([&] { step(); }, done, limit);
    }
    template <class T> T& make(double x, double y, const char* layer = "Monsters")
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create(layer, 100));
        m->active = true;
        return *m;
    }
};
