// The way down to the Overseer's chapel: a long crypt whose lever drops the hero into its lower hall, a seam
// where hero and camera shift together into the next stretch, and a ghost that wakes as he passes and chases
// him down the hall, killing at a touch. Candles along the way, each lit with a Ritual Candle's charge, wear it
// down; the fourth dispels it.
#pragma once
#include "content/graveyard/grave_sounds.hpp"
#include "content/mansion/frankenstein/frank_battery.hpp"
#include "runtime/gfx/picture.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"
#include "world/levers.hpp"
#include "world/trigger_box.hpp"

struct player;

inline const rt::Sprite spr_graveb_ghost{"spr_graveb_ghost"};
inline const rt::Sprite spr_grave_ghost_candle{"spr_grave_ghost_candle"};

/// The chasing ghost: asleep and drifting until the hero comes near, then it screams and sweeps left after
/// him faster and faster. It is drawn as the scene behind it, recoloured.
struct graveb_ghost : rt::Instance {
    enum Timers { candle_lit = 0 };
    static constexpr int asleep_first = 1, asleep_last = 20, awake_first = 21, awake_loop = 25;

    bool active = false;
    double x_speed = 0, x_speed_delta = 0.01, x_speed_min = 1.25;
    int frame = 0, frame_speed = 7;
    int charges = 0;
    bool dispell = false;
    rt::Surface ghost_surface;

    graveb_ghost() { sprite = spr_graveb_ghost; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// A ghost candle: lit by the hero with one of the ghost's charges.
struct grave_ghost_candle : ghost_charge_slot<graveb_ghost> {
    grave_ghost_candle() { sprite = spr_grave_ghost_candle; }
};

/// The lever over the lower hall: shot from close by, it drops the hero into the hall below.
struct graveb_lever1 : lever_active {
    void on_create() override;
    void on_timer(int n) override;
    void take_damage() override;
    void on_destroy() override;
};

/// The lower chamber's doors: into the Overseer's chapel, and up on the ledge into the enhanced one.
struct graveb_door_arena : exit_door {
    bool enhanced = false;
    void on_create() override;
};
struct graveb_door_elite : graveb_door_arena {
    graveb_door_elite() { enhanced = true; }
};

/// The seam: once the view has come past x 464 the hero and the camera shift together into the next stretch.
struct graveb_event2 : rt::Instance {
    graveb_event2()
    {
        sprite = world::spr_trigger_box; // its box is the placed rectangle
        visible = false;
    }
    static void setup(rt::ClassSetup& c);
    void touch_hero(player& hero);
    void on_draw() override {}
};
