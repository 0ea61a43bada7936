// The loft over the crypt: the view ends above it while the hero is up there, and three acid spitters climb out over
// his head the first time. It stays as a camera zone.
// Once grave2_event4.
#pragma once
#include "world/arena.hpp"

struct grave2_loft_spitters : level_event {
    enum Wave { spitters = 0 };
    bool spawned = false;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};
