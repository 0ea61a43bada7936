// The drop trap: the rotten floor under the hero gives way into the crypt, and the grey over it lifts.
// Once grave1_event11.
#pragma once
#include "world/arena.hpp"

struct grave1_drop_trap : level_event {
    enum Wave { done = 0 };
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};
