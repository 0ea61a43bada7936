// The crypt stair: once a fiend's marker has passed it and no fiend is left, the ram charges; once it is gone the
// gate opens and the view reaches the room's end.
// Once grave2_event5.
#pragma once
#include "world/arena.hpp"

struct monster_appear;

struct grave2_stair_ram : level_event {
    enum Wave { ram = 0, way_on = 1 };
    grave2_stair_ram();
    static void setup(rt::ClassSetup& c);
    bool ready() const override { return false; } // the fiend's marker arms it, not the hero
    void touch_marker(monster_appear& m);
    void on_wave(int n) override;
};
