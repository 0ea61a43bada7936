// Screen shakes: every four steps the camera's remembered edge is pushed by `amount` at the second step and
// pulled back at the fourth, `shakes` times, the amount dropping to the count that remains.
#pragma once
#include "runtime/instance.hpp"

/// The shakes' shared cycle; a kind says only which way it jolts.
struct screenshake : rt::Instance {
    int shakes = 3;
    double amount = 1;
    int frame = 0;

    void on_step() override;
    virtual bool vertical() const { return false; }

private:
    double& edge() const;
    double near_bound() const;
    double far_bound() const;
};

/// Jolts the picture right and back.
struct screenshake_h : screenshake {};

/// Jolts the picture down and back.
struct screenshake_v : screenshake {
    bool vertical() const override { return true; }
};

/// At the view's top-left corner, depth 20.
void create_screenshake_h(int shakes, double amount);
void create_screenshake_v(int shakes, double amount);
