// The crane yard's lever: shot from the tunnel roof, it pulls the view back over to the crane, which swings
// and knocks the plug out of the tunnel's mouth, then gives the view back. The monsters stand still while the
// view is away; the hero keeps his controls.
// Once toxic1_event5.
#pragma once
#include "combat/terrain_classes.hpp"
#include "core/hold.hpp"
#include "world/level_events.hpp"
#include "world/levers.hpp"

/// The loose bulkhead stood in the tunnel's mouth, which only the crane's swing knocks away.
struct toxic1_tunnel_plug : wall_unstable {
    toxic1_tunnel_plug() { visible = true; }
    void on_draw() override;
};

/// The crane lever: shooting it starts the pan 5 steps later.
struct toxic1_lever_crane : lever_active {
    void on_destroy() override;
};

/// The pan. Its origin is the corner the view is pulled to: the view's right edge at most its x, its top at
/// least its y. The room sets it where the view holds both the crane's swing and the hero on the tunnel roof or
/// the lever's perch: he keeps his controls, and what is already flying at him flies on.
struct toxic1_crane_pan : timed_trigger {
    enum Timers { pull = 0, swing = 1, give_back = 2, done = 3 };
    double temp_view_r = 0, temp_view_top = 0;
    Hold hold;

    toxic1_crane_pan();
    /// The crane yard as the pan leaves it, at once and without a scene: the plug gone, the arm down, the lever
    /// spent.
    static void as_done();
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void on_draw() override {}
};
