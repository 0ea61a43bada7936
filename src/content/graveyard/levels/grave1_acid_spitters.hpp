// Two acid spitters climb out below.
// Once grave1_event8.
#pragma once
#include "world/arena.hpp"

struct grave1_acid_spitters : level_event {
    void on_trigger(player& hero) override;
};
