// The burning kitchen: a gate drops behind the hero, imps come down the chimney, mages and specimens after
// them; then the stove bursts into a blaze that takes the kitchen, the shelves catch fire row by row, and a
// fire-blessed mage comes last. When the smoke clears the gates open on both sides.
// Once mansion2_event6.
#pragma once
#include "world/arena.hpp"

struct mansion2_fire_big;
struct mansion2_fire_small;

struct mansion2_kitchen : level_event {
    enum Wave {
        lock = 0,
        imps_down = 1,
        single_imp = 2,
        mage_wave = 3,
        specimen_wave = 4,
        smoulder = 5,
        blaze = 6,
        shelves_catch = 7,
        shelf_row = 8,
        last_mage = 9,
        burn_out = 10,
        unlock = 11,
    };
    int mages = 0, specimen = 0, imps = 0;
    rt::Ref<mansion2_fire_big> fire_big;
    int fire_y = 2; // the shelf row that burns next: 2 is 64 px above the floor, 1 is 32
    int fire_x = 0; // the fire of the row being lit, counted out from the middle
    int fire_start_counter = 0, fire_end_counter = 0;
    bool empower = false;

    mansion2_kitchen() { opening = {.first_wave = lock, .first_delay = 15}; }
    void on_wave(int n) override;
    void on_step() override;

private:
    mansion2_fire_small* stove() const;
    /// Opens the gate standing at `gx` on the trigger's top line.
    void open_gate_at(double gx);
};
