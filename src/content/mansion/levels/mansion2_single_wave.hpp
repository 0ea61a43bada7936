// The corridor of one-screen rooms: in each, the monsters are waiting when the hero comes in; once none is left
// on screen the doors at either side of the room open. Each room says only who waits in it.
#pragma once
#include "world/arena.hpp"

struct mansion2_single_wave : level_event {
    enum Wave { cleared = 0, open_up = 1 };

    mansion2_single_wave() { opening = {.first_wave = cleared, .first_delay = 120}; }
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    /// The room's monsters, made at once.
    virtual void ambush() {}
    /// -1 or +1: toward the hero.
    int hero_side() const;
};
