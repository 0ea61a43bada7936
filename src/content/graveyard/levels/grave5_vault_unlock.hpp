// Unlocks the vault door on the hero's touch.
// Once grave5_event2.
#pragma once
#include "world/arena.hpp"

struct grave5_vault_unlock : level_event {
    void on_trigger(player& hero) override;
};
