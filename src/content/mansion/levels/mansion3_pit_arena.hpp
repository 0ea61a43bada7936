// The pit arena over the burning books: cheshires, a line of cultists, a cerberus.
// Once mansion3_event4.
#pragma once
#include "world/arena.hpp"

struct retract_plane;

struct mansion3_pit_arena : level_event {
    enum Wave { cheshires = 0, cultists = 1, hound = 2, calm = 3, open_up = 4, burn_out = 5 };
    rt::Ref<retract_plane> plane1, plane2;

    mansion3_pit_arena() { opening = {.bound_l = 816, .first_wave = cheshires, .first_delay = 10}; }
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
