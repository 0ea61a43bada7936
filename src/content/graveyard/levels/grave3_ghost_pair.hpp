// Two ghosts rise either side of the hero.
// Once grave3_event_ghost1.
#pragma once
#include "world/arena.hpp"

struct grave3_ghost_pair : level_event {
    void on_trigger(player& hero) override;
};
