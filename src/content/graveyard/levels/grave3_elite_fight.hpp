// A cell of the sepulcher guarded by one fire elite behind a sliding wall or a sealed door: the elite comes two
// seconds after the touch, and when he is down the cell opens and its hidden chest wakes.
#pragma once
#include "world/arena.hpp"

struct grave3_elite_fight : level_event {
    enum Wave { spawn = 0, cleared = 1, open_up = 2 };
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    virtual void start() {}
    virtual void spawn_elite() {}
    virtual bool done() const;
    /// What the cell does once its elite is down, before its declared ending.
    virtual void finish_fight() {}
};
