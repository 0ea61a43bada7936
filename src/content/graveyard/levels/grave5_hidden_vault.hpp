// Finds the hidden vault: its dark cover and the false floor over it go.
// Once grave5_event3.
#pragma once
#include "world/arena.hpp"

struct grave5_hidden_vault : level_event {
    void on_trigger(player& hero) override;
};
