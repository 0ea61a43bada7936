// The yard the big common beasts are tried in (room_beast_yard): ground at y 288 walled at x 16 and 752, a solid
// block from x 320 to 480 with its top at 224, a wooden ledge from x 560 to 688 at 256. The hero is a still
// figure that the test moves; the monsters read its facts and count its hits through the hero bridge.
#pragma once
#include "combat/monster.hpp"
#include "still_yard.hpp"

/// The hero as the beasts see it.
struct yard_hero : still_hero {};

namespace yard {

constexpr double ground = 288, block_top = 224, ledge_top = 256;

class Yard : public StillYard<yard_hero> {
public:
    Yard() : StillYard("room_beast_yard") {}
    void SetUp() override;

    /// Makes a T with its feet (box bottom) on the line given, facing as asked, on "Monsters".
    template <class T> T& make(double x, double feet, double facing)
    {
        T* m = rt::create<T>(x, feet, rt::layer_or_create("Monsters", 100));
        m->y += feet - m->box().bottom;
        m->float_x = m->x, m->float_y = m->y, m->destination = m->y;
        m->xscale = facing;
        return *m;
    }
};

} // namespace yard
