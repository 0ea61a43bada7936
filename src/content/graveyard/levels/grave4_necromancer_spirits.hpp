// A spike-elite necromancer and eight spirits, each ghost waiting for the last to go and for the necromancer to have
// bled a little more.
// Once grave4_event2.
#pragma once
#include "world/arena.hpp"

struct grave4_necromancer_spirits : level_event {
    enum Wave { necromancer_rises = 0, spirits = 1, settle = 2, open_up = 3 };
    int ghosts_max = 8, ghosts = 8;
    grave4_necromancer_spirits();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void spirit();
    /// Whether the necromancer nearest the event has lost enough for the next spirit.
    bool necromancer_bled() const;
};
