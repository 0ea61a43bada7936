// The closing duel: a gate shuts behind the hero, the death knight digs out, and once he is down the gate opens with
// the level's exit.
// Once grave2_event7.
#pragma once
#include "world/arena.hpp"

struct grave2_knight_duel : level_event {
    enum Wave { shut = 0, release = 1, knight_down = 2, open_up = 3 };

    // The gate it shut opens and the view's west bound comes back, with no glide.
    grave2_knight_duel() { ending = {.view = ViewTo::restore, .glide = Glide::none}; }
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
