// A fiend drops in at the crypt stair.
// Once grave2_event6.
#pragma once
#include "world/arena.hpp"

struct grave2_stair_fiend : level_event {
    void on_trigger(player& hero) override;
};
