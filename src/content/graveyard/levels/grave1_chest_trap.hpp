// The chest trap: once its chest is taken the door behind shuts, eyemouths and coffins come until he has fought them
// off, and three doors open.
// Once grave1_event2.
#pragma once
#include "world/arena.hpp"

struct bonus_chest_open;

struct grave1_chest_trap : level_event {
    enum Wave { shut = 0, first_eyes = 1, eyes_and_coffins = 2, clear_out = 3, doors = 4 };
    int eyes = 0, eyes_max = 12, zombies = 0, zombies_max = 5;

    static void setup(rt::ClassSetup& c);
    bool ready() const override { return false; } // the chest springs it, not the hero
    void touch_chest(bonus_chest_open&) { then(shut, 5); }
    void on_wave(int n) override;
    /// The eye or coffin spot `p` moved across the hero when the zone would stand in a wall there.
    double clear_of_walls(double px, double py, double hero_x) const;

private:
    void next_eye(const player& hero);
    void next_coffin(const player& hero);
};
