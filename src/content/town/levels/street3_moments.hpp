// The subway's three small moments: the night line's platform door, which opens back into car D once the
// platform is cleared; the mimic's car, which rides until the mimic is dead; two mutants dropping onto the
// mezzanine.
#pragma once
#include "world/arena.hpp"

/// Once street3_event1.
struct street3_platform_door : level_event {
    enum Wave { open_door = 0, watch = 1 };
    street3_platform_door();
    void on_wave(int n) override;
};

/// Stands where the mimic wakes, over its chest.
/// Once street3_event2.
struct street3_mimic_car : level_event {
    enum Wave { mimic_dead = 0, car_stops = 1 };
    street3_mimic_car();
    bool ready() const override { return false; } // the mimic sets it off, not the hero
    void on_step() override;
    void on_wave(int n) override;
};

/// Once street3_event6.
struct street3_mutant_drop : level_event {
    void on_trigger(player& hero) override;
};
