// Nine waves of coffins and arisen around the hero, banshees in pairs, and two phantom zombies to end.
// Once grave4_event5.
#pragma once
#include "world/arena.hpp"

struct grave4_rising_coffins : level_event {
    enum Wave { shut = 0, coffins = 1, banshees = 3, last_wave = 4, settle = 5, open_up = 6 };
    int zombies = 10;
    double zombie_left = 0, zombie_right = 0, monster_y = 0;
    int zombie_delay = 60, zombie_wave_delay = 160;
    bool banshee = true; // the next banshee comes on the left
    grave4_rising_coffins();
    void on_create() override;
    bool ready() const override;
    void on_wave(int n) override;

private:
    void coffin_pair(int delay_left, int delay_right, bool phantoms);
};
