// The yard the big common beasts are tried in (room_beast_yard): ground at y 288 walled at x 16 and 752, a solid
// block from x 320 to 480 with its top at 224, a wooden ledge from x 560 to 688 at 256. The hero is a still
// figure that the test moves; the monsters read its facts and count its hits through the hero bridge.
#pragma once
#include "combat/monster.hpp"
#include "drive/harness.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <filesystem>

/// The hero as the beasts see it.
struct yard_hero : rt::Instance {
    yard_hero();
};

namespace yard {

constexpr double ground = 288, block_top = 224, ledge_top = 256;

struct hero_state {
    bool invul = false;
    int grounded = 1;
    int hits = 0;
};
inline hero_state hero_now;

class Yard : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    rt::Instance& hero();
    /// Stands the hero with its feet on the line given.
    void put_hero(double x, double feet);
    /// Makes a T with its feet (box bottom) on the line given, facing as asked, on "Monsters".
    template <class T> T& make(double x, double feet, double facing)
    {
        T* m = rt::create<T>(x, feet, rt::layer_or_create("Monsters", 100));
        m->y += feet - m->box().bottom;
        m->float_x = m->x, m->float_y = m->y, m->destination = m->y;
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
    /// A film strip into the monster shots folder, the view placed at (vx, vy).
    void film(const char* name, double vx, double vy, int frames, int every);

    drive::Harness h;
};

} // namespace yard
