// The west sewer's hole arena: thirty-six rats, parasites and vipers out of eight drain holes, imps, hives,
// wyverns and fiends between them, and last a ring of vipers out of every hole.
// Once street5_event1.
#pragma once
#include "world/arena.hpp"

struct street_sewer_gate_bg;

/// The hero passing east over its line, with the arena's monsters woken, shuts the back-wall gate behind him; the
/// view stops at 720 while he stands on the line.
struct street5_hole_arena : level_event {
    enum Wave {
        start = 0, // five steps after his last touch: whether he went on east
        hole = 1,
        wyverns = 2,
        imps = 3,
        fiends = 4,
        viper_ring = 6,
        hives = 7,
        ring_cleared = 8,
        open_on = 9,
        open_behind = 10,
    };
    static constexpr int holes_max = 36;
    static constexpr double view_r_set = 720;
    static constexpr double hive_array[4] = {136, -136, 56, -56};
    /// The eight holes, as offsets from the arena's centre and floor.
    static constexpr double hole_dx[8] = {56, -56, 104, -104, 168, -168, 216, -216};
    static constexpr double hole_dy[8] = {0, 0, -32, -32, -32, -32, 0, 0};

    bool started = false;
    double stored_r = 0; // the right bound the arena gives back; 0 until first stored
    int holes = holes_max;
    int current_hole = 0;
    int imp_side = 0;
    int hive = 0;
    rt::Ref<street_sewer_gate_bg> back_gate;

    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// Monsters (not markers) in the arena's band: the view's width, 200 px up from its floor.
    int arena_count() const;

private:
    void spawn_hole();
};
