// The lift ambush: two cultists wake, the hero walks on, and cultists and imps close in from behind while a
// cultist rides down in the lift; once it is out, the lift is the hero's way down.
// Once mansion4_event1.
#pragma once
#include "world/arena.hpp"

struct monster_appear;
struct monster_elevator;

struct mansion4_lift_ambush : level_event {
    enum Wave { hero_past = 0, lift_arrives = 1 };
    rt::Ref<monster_appear> marker_a, marker_b;
    rt::Ref<monster_elevator> lift;
    bool called = false;
    void on_trigger(player& hero) override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The lift is on its way: called and not yet arrived, or opening.
    bool lift_arriving() const;
};
