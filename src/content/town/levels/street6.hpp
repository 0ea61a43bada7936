// The Screening Chamber's own pieces: the street's far strip, the zones that open its sewer gates, the three kinds
// of lever and the spring the holy sword rises from.
#pragma once
#include "runtime/instance.hpp"
#include "world/levers.hpp"

struct player;

/// The screening works' sheds behind the street: copies of its picture along its y, at half the camera's speed,
/// while the view's top lies above the street's foot.
struct street6_bg_parallax1 : rt::Instance {
    double y_max = 288;
    street6_bg_parallax1();
    void on_create() override;
    void on_draw() override;
    /// Where the first copy is drawn for a view whose left edge is `vx`.
    double first_copy_x(double vx) const;
};

/// A zone on the street that, touched by the hero on his feet, opens the sewer gate nearest it and widens the
/// street's view to `right_view`, for him and for the doors that bring him back up.
/// Once street6_event1. Once street6_event2.
struct street6_gate_zone : rt::Instance {
    enum Timers { open_up = 0 };
    bool active = false;
    double right_view = 0;

    street6_gate_zone();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void touch(player& hero);
};

/// Lever 1: opens the sewer gate nearest it and moves the hall's camera zone 128 px west.
struct street6_lever1 : lever_active {
    void on_destroy() override;
};

/// The puzzle lever, made by its puzzle: breaking it starts the puzzle's crossing.
struct street6_lever2 : lever_active {
    void on_destroy() override;
};

/// One of the works' levers 3: the last one broken wakes the holy sword's spring.
struct street6_lever3 : lever_active {
    void on_destroy() override;
};

/// The spring: a burst of water, the holy sword rises out of it, and it splashes a while before it goes.
/// Once street6_event6.
struct street6_sword_spring : rt::Instance {
    enum Timers { burst = 0, rise = 1, splash = 2, gone = 3 };
    static constexpr int wake_delay = 30;
    street6_sword_spring();
    void on_create() override { visible = false; }
    void on_timer(int n) override;
};

namespace street6 {
/// How far lever 1 moves the hall's camera zone.
inline constexpr double camera_zone_shift = 128;
} // namespace street6
