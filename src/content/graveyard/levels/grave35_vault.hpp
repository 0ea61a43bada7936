// The vault: it shuts, three necromancers come one by one, two coffins rise on either side, and once the dead are
// laid three vampires come; at the end the vault and the way on at the well's foot open. Started by its lever, never
// by a touch.
// Once grave35_event1.
#pragma once
#include "world/arena.hpp"
#include "world/moving_pieces.hpp"

struct grave35_vault : level_event {
    enum Wave {
        shut = 0,
        necromancers = 1,
        coffins = 2,
        lay_the_dead = 3,
        vampires = 4,
        third_vampire = 5,
        open_up = 6
    };
    enum Operations { start_arena_op = 0 };
    enum Side { undecided = 0, right = 1, left = 2 };
    int necros = 3, coffins_left = 2;
    int seed = undecided; // the side of the next coffin
    int side = 1;         // where the first vampire came out: x - 96 * side
    rt::Ref<wall_moving> wall;

    grave35_vault();
    bool ready() const override { return false; } // its lever starts it
    void on_user(int n) override;
    /// Shuts the vault and starts the fight, once.
    void start_arena();
    void on_wave(int n) override;

private:
    void send_necromancer();
    void send_coffin();
    void send_vampire(double px, double h, int delay, int facing);
};
