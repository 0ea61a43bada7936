// The cultists' loft: its first touch brings eight cultists with two chain cultists among them, pairs of
// wyverns from the rafters, vipers with armoured cultists, and last two phantom vipers; once the loft is clear
// its two doors down to the filter hall open. The view stays as it is.
// Once toxic1_event3.
#pragma once
#include "world/arena.hpp"

struct toxic1_cultist_arena : level_event {
    enum Wave {
        cultists = 0,
        vipers = 1,
        vipers_and_guards = 2,
        lull = 3,
        wyverns = 4,
        phantoms = 5,
        cleared = 6,
        first_door = 7,
        second_door = 8
    };
    static constexpr double shelf = 32, hanger_dx = -160;

    double random_x = 6;
    int waves = 1; // wyvern pairs that come again by themselves

    toxic1_cultist_arena();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

    /// Breakables whose origin lies in the camera bounds.
    static int in_bounds();

private:
    double jitter() const;
};
