// Gates that close themselves and open once the stretch of level behind them holds nothing left to fight or
// break, holding the camera at the gate meanwhile.
#pragma once
#include "world/gates.hpp"

/// The guarding rule, on top of a gate or a drawbridge.
template <class Piece> struct guarded : Piece {
    enum Timers { clear_check = 2 };
    enum Bound { none = 0, left_bound = -1, right_bound = 1 };

    double x_check_range = 384;
    double view_border_temp = -1;
    int held = none; // which view bound `view_border_temp` came from

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void end_opening() override;

    /// The side whose bound is held while the gate is on screen.
    virtual int hold_side() const = 0;
    bool in_view() const;
    bool stretch_clear() const;
    void check_area();
    void hold_camera();
    void release_bound();
};

/// Holds the bound on the hero's side.
struct gate_nomonster : guarded<gate> {
    int hold_side() const override;
};

/// Holds the bound on its facing side.
struct dawbridge_nomonster : guarded<drawbridge> {
    int hold_side() const override { return xscale > 0 ? right_bound : left_bound; }
};
