// A marker laid over pieces that a level takes out as it starts: a breakable wall, prop or monster, or a spawn
// marker. It removes the first one it touches, without score, and then itself; over nothing it simply stays.
#pragma once
#include "runtime/world.hpp"

struct breakable;
struct monster_appear;

struct hard_remove : rt::Instance {
    bool done = false; // one piece per marker, even when it lies over several

    hard_remove();
    static void setup(rt::ClassSetup& c);
    void on_draw() override {}
    void remove_breakable(breakable& piece);
    void remove_marker(monster_appear& piece);

private:
    void remove(rt::Instance& piece);
};
