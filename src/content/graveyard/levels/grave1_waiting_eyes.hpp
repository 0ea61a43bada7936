// Two eyemouths that wait to be seen.
// Once grave1_event6.
#pragma once
#include "world/arena.hpp"

struct grave1_waiting_eyes : level_event {
    void on_trigger(player& hero) override;
};
