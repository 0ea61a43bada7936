// The totem's guard: once the awakened totem is gone a blood necromancer rises here, faster and tougher than the
// common kind. A dormant totem counts too, so that one broken before it woke still brings him.
// Once grave1_event10.
#pragma once
#include "world/arena.hpp"

struct buff_totem;
struct buff_totem_inactive;
struct necromancer;

struct grave1_totem_guard : level_event {
    enum Wave { guard = 0 };
    static void setup(rt::ClassSetup& c);
    bool ready() const override { return false; }
    void touch_totem(buff_totem&) { then(guard, 10); }
    void touch_dormant_totem(buff_totem_inactive&) { then(guard, 10); }
    void touch_necromancer(necromancer& n);
    void on_wave(int n) override;
};
