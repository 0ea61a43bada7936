// The pit arena over the burning books: cheshires, a line of cultists, a cerberus.
// Once mansion3_event4.
#pragma once
#include "world/arena.hpp"

struct retract_plane;

struct mansion3_pit_arena : level_event {
    enum Wave { cheshires = 0, cultists = 1, hound = 2, calm = 3, open_up = 4, burn_out = 5 };
    rt::Ref<retract_plane> plane1, plane2;

    mansion3_pit_arena()
    {
        opening = {.bound_l = 816, .first_wave = cheshires, .first_delay = 10};
        // The side the opening closed comes back at once and the gate to the gallery lifts; the event stays on
        // to burn the books out.
        ending = {.view = ViewTo::restore, .glide = Glide::none, .open_l = BarrierAt::gate(-192, -32), .finish = false};
    }
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
