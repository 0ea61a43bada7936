// The pump house of the works' first level: the pistons that the drain sets pumping, the wall screen that
// shows the pool's level, the lever that starts the drain, and the drain itself, which empties the pool that
// bars the way and wakes the slimes sleeping on its bed.
// Once toxic1_event4.
#pragma once
#include "content/toxic/toxic_monitor.hpp"
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "world/level_events.hpp"
#include "world/levers.hpp"

struct toxic_acid;

inline const rt::Sprite spr_toxic1_pump{"spr_toxic1_pump"};

/// A pump piston. Once set working it strokes 16 px either side of where it stood, one pixel every 15 steps
/// at first and faster every fourth stroke step, until it moves 4 px every second step.
struct toxic1_pump : rt::Instance {
    bool active = false;
    int frame = 0;        // steps since the last move
    int frame_speed = 15; // steps between moves
    int speed_up = 0;     // moves since the last speed-up
    int speed_up_max = 4;
    double pixel_speed = 1; // px a move; + down, - up
    double y_shift = 16;    // the stroke either side of the start

    toxic1_pump();
    void on_step() override;
};

/// The pump house's wall screen: when the drain asks, it finishes its loop, switches to the all-clear
/// picture, holds it 15 steps, plays it three times over and goes dark.
struct toxic1_monitor : toxic_monitor {
    enum Timers { switch_over = 0, restart = 1 };
    bool clear = false;
    int clear_cycles = 0;

    void on_timer(int n) override;
    void on_animation_end() override;
};

/// The pump lever: shooting it starts the drain 10 steps later.
struct toxic1_lever_pump : lever_active {
    void on_destroy() override;
};

/// The drain: pistons pumping, floating drums gone, the pool sinking out of sight after 600 steps and removed
/// 960 steps after the lever. The run timer stands still meanwhile; the hero keeps his controls.
struct toxic1_pump_drain : timed_trigger {
    enum Timers { start = 0, monitor = 1, done = 2 };
    static constexpr int sink_after = 600, monitor_after = 900, done_after = 60;
    rt::Ref<toxic_acid> acid;
    Hold hold;

    toxic1_pump_drain();
    /// The pump house as the drain leaves it, at once and without a scene: pumping, the pool and its drums gone,
    /// the screen dark and the lever spent. The slimes on the pool's bed rise as they would once it is dry.
    static void as_done();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}

private:
    /// The pistons set working and the drums that floated on the pool gone.
    static void start_pumps();
};
