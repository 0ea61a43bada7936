// The sewer mouth's short arena: pulling the sluice lever by it wakes the chamber east of the mouth, rats out of
// its two holes, gorgons, a hive, vipers and a wyrm, and once it is clear both of its east gates lift for good.
// Once street5_event2.
#pragma once
#include "world/arena.hpp"

struct street_sewer_gate1;
struct street_sewer_gate2;

/// Lies over lever 5; the lever's first pull starts it.
struct street5_lever_arena : level_event {
    enum Wave {
        lock = 0,
        rats = 1,
        gorgons = 2,
        rats_cleared = 3,
        hive = 4,
        vipers = 5,
        wyrm = 6,
        cleared = 7,
        open_gates = 8,
        gates_gone = 9
    };
    static constexpr double view_l_set = 3696, view_r_set = 4080;
    static constexpr double mid = view_l_set + 192;
    static constexpr double gates_x = 4064;
    static constexpr double chamber_height = 256; // from its floor up to its vault
    /// How far into the chamber the hero must be for its west gate to shut clear of him.
    static constexpr double west_gate_clear = 40;

    bool started = false;
    double hole_x[2] = {0, 0};
    int next_hole = 0;
    int rats_left = 5;
    int hives = 1;
    rt::Ref<street_sewer_gate1> gate1, gate2;
    rt::Ref<street_sewer_gate2> west_gate; // the chamber's own, shut behind the hero while it is fought

    void on_create() override;
    void on_step() override;
    void on_wave(int n) override;
    int arena_count() const;
    /// Where the hero is: anywhere in the mouth's view with its chamber, or on the chamber's floor.
    static bool in_mouth(const rt::Instance& h);
    bool in_chamber(const rt::Instance& h) const;
};
