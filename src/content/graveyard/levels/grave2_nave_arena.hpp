// The great arena under the nave: nine stages of cultists, imps, mages, coffins, necromancers, floaters and two death
// knights, and the gates open once nothing breakable is left in it.
// Once grave2_event1.
#pragma once
#include "world/arena.hpp"

struct grave2_nave_arena : level_event {
    enum Wave {
        shut = 0,
        first_wave = 1,
        second_wave = 2,
        coffins = 3,
        necromancers = 4,
        floaters = 5,
        more_floaters = 6,
        first_knight = 7,
        second_knight = 8,
        open_up = 9
    };
    double x_left = 0, x_right = 0;

    grave2_nave_arena();
    void on_create() override;
    void on_trigger(player& hero) override { then(shut, 5); }
    void on_wave(int n) override;
    /// +1 while the hero is at or right of the centre.
    int side() const;
    /// Breakables of kind `c` whose origin lies in the arena's bounds.
    static int in_bounds(rt::Class c);

private:
    void second_layout(const player& hero);
};
