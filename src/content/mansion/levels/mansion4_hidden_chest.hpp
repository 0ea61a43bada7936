// A chest that comes out of hiding once the monsters of the stretch before it are gone.
// Once mansion4_event_chest.
#pragma once
#include "world/arena.hpp"

struct mansion4_hidden_chest : level_event {
    enum Wave { count_area = 0, reveal = 1 };
    mansion4_hidden_chest() { opening = {.first_wave = count_area, .first_delay = 2}; }
    void on_wave(int n) override;
};
