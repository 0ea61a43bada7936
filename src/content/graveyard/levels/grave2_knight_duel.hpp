// The closing duel: a gate shuts behind the hero, the death knight digs out, and once he is down the gate opens with
// the level's exit.
// Once grave2_event7.
#pragma once
#include "world/arena.hpp"

struct gate;

struct grave2_knight_duel : level_event {
    enum Wave { shut = 0, release = 1, knight_down = 2, open_up = 3 };
    rt::Ref<gate> shut_gate;

    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
