// The generator rooms as the tests play them: the plain test hero, his hits counted and his health refilled,
// the boss, its control and its dynamos at hand.
#pragma once
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "content/mansion/frankenstein/frank_battery.hpp"
#include "content/mansion/frankenstein/frank_intro.hpp"
#include "content/mansion/frankenstein/mansion_lab_run.hpp"
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"
#include "world/level_camera.hpp"

#include <vector>

class FrankYard : public fixture::BossYard {
public:
    FrankYard() : BossYard(1, MK_MANSION_SHOTS) {}
    frankenstein* boss() const { return rt::first<frankenstein>(); }
    frank_control* control() const { return rt::first<frank_control>(); }
    std::vector<frank_generator*> generators() const { return all<frank_generator>(); }
    /// Takes a dynamo out with one blow big enough.
    static void wreck(frank_generator& g) { g.deliver(g.hp, 0); }
    /// The fight past its opening: the boss up on its feet and walking.
    void start_fight()
    {
        until([&] { return boss()->state == frankenstein::walk; }, 600);
        ASSERT_EQ(boss()->state, frankenstein::walk);
    }
};
