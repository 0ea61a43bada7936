// The catwalk hall over the press floor: a shutter drops behind the hero and the view closes on the hall; nine
// wyverns and last a cacodemon come one at a time from alternating sides, never while two are about; when the
// hall is empty the shutter behind lifts and then the one ahead.
// Once toxic4_event1.
#pragma once
#include "world/arena.hpp"

struct toxic4_flying_arena : level_event {
    enum Wave { spawn = 1, cleared = 2, open_behind = 3, open_ahead = 4 };
    int waves = 10;
    int wave_side = 1;
    int wave_delay = 30;

    void on_create() override;
    void on_wave(int n) override;
};
