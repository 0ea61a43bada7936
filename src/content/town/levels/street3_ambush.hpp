// The subway's ambushes: three of the dead walk in from just outside the view on the side the box faces, one of
// them of an odd kind.
#pragma once
#include "world/arena.hpp"

/// Once street3_event_cultists.
struct street3_ambush : level_event {
    enum Wave { walk_in = 0 };
    rt::Class monster1, monster2; // the kind of the most, and of the odd one
    int side = 1;                 // the side of the view they walk in from: 1 the right, -1 the left
    double spawn_x = 0;
    double spawn_x_delta = 16;
    int spawn_random = 0; // which of the three is the odd one: the 3rd, 2nd or 1st as it is 0, 1 or 2
    int monsters = 2, monsters_max = 2;

    street3_ambush();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    /// The room's kinds for this box, by class name.
    void set_kinds(const char* main, const char* odd);
};
