// What the flooded crypt's fights share: the finds under bone piles, and the count of what is left in a locked
// arena. Each fight has its own header (grave4_wall_cultists, grave4_necromancer_spirits, grave4_rising_coffins,
// grave4_torch_arena, grave4_cult_hall).
#pragma once
#include "world/level_events.hpp"

struct monster_activator;

/// A find under bone piles: once the monsters' box has reached it, it comes out when the last pile over it breaks.
struct grave4_bone_find : timed_trigger {
    enum Timers { test = 0 };
    bool activated = false;
    grave4_bone_find();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void touch_activator(monster_activator& activator);
    virtual void come_out() {}
};
struct grave4_event11 : grave4_bone_find {
    void come_out() override;
};
struct grave4_event12 : grave4_bone_find {
    void come_out() override;
};
struct grave4_event13 : grave4_bone_find {
    void come_out() override;
};

namespace grave5 {
/// Monsters whose origin lies within the view's bounds (the whole locked arena, not only what shows).
int monsters_in_bounds();
} // namespace grave5
