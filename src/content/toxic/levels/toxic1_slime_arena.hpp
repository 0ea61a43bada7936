// The slime arena in the works' hall: crossing its trigger from the left shuts the gate behind the hero and
// holds the view on the 480 px between the gates. Small slimes rise from the floor, the scaffold's catwalks
// and the plinth in batches of four, broken by four waves (medium slimes, two spitters, three spitters, five
// medium slimes); once all is dead both gates open, the back one first.
// Once toxic1_event1.
#pragma once
#include "world/arena.hpp"

struct toxic1_slime_arena : level_event {
    enum Wave {
        stream = 0,
        next_wave = 1,
        mediums = 2,
        spitter_pair = 3,
        spitter_trio = 4,
        mediums_five = 5,
        cleared = 6,
        back_gate = 7,
        front_gate = 8
    };
    /// A spawn row: half the width of its stretch around the middle, and its height above the floor.
    struct Row {
        double half_width, height;
    };
    static constexpr Row rows[6] = {{192, 0}, {128, 48}, {128, 80}, {128, 112}, {24, 16}, {24, 32}};
    static constexpr double back_gate_dx = -64, front_gate_dx = 400, bounds_l = -64, bounds_r = 416;

    double random_x = 6;
    bool spawn_small = true; // the next batch may use the plinth's narrow rows 4 and 5
    int slimes_s = 6;        // stream batches still to come
    int waves = 0;           // waves started so far

    toxic1_slime_arena();
    void on_create() override;
    bool ready() const override;
    void on_wave(int n) override;

    /// The line of a row: the floor, raised by the row's height.
    double row_line(int p) const { return floor() - rows[p].height; }
    /// Monsters whose origin lies in the camera bounds.
    static int in_bounds();

private:
    void batch();
    double jitter() const;
    rt::Instance* slime(rt::Class marker, double at, int row, int delay, bool merging, bool merging_parts = true);
};
