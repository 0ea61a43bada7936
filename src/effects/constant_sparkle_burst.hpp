// A live wire in the scenery: a point that blinks a white dot and now and then throws a sparkle burst, but only
// while it is in or near the view.
#pragma once
#include "runtime/instance.hpp"

struct constant_sparkle_burst : rt::Instance {
    enum Timers { decide = 0 };

    int delay = 0; // steps until the next decision
    bool show_dot = false;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;

private:
    bool near_view() const;
};
