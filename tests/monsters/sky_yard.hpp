// The yard the flying monsters are tried in: walled ground under a low ceiling, a solid shelf (top 160,
// x 240-336), a one-way ledge (top 192, x 560-640) and a pit (x 400-464). The hero is a still figure that
// the test moves by hand; its hits are counted.
#pragma once
#include "combat/monster.hpp"
#include "still_yard.hpp"

#include <type_traits>

/// The hero as the fliers see it.
struct sky_hero : still_hero {};

namespace sky {

constexpr double ground = 288;
using yard::hero_now;
using yard::hero_state;

class Yard : public yard::StillYard<sky_hero> {
public:
    Yard() : StillYard("room_sky_test", "Players") {}
    void SetUp() override
    {
        StillYard::SetUp();
        put_hero(64, ground);
    }

    /// Makes a monster already woken, so that it acts from the next step.
    template <class T> T& make(double x, double y, double facing = 1)
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create("Monsters", 100));
        m->xscale = facing;
        if constexpr (std::is_base_of_v<monster, T>) m->active = true;
        return *m;
    }
};

} // namespace sky
