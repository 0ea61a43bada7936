// The ritual: two cultists come to worship at the totem, and the music falls silent.
// Once grave1_event7.
#pragma once
#include "world/arena.hpp"

struct grave1_ritual : level_event {
    grave1_ritual();
    void on_trigger(player& hero) override;
};
