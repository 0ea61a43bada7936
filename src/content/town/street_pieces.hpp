// The streets' pieces: the sewer gates painted on the back walls that open and shut with the door in them, the
// sewer grates that open into a platform for a while, the vents that puff stink on their own clocks, the
// balloon drifting over the rooftops, the iron ledge a shot valve cranks out of a wall, the specimen jars that
// burst when something is born in them, the red candles of the candle challenge and the ghost lamps' sockets.
#pragma once
#include "combat/breakable.hpp"
#include "content/mansion/frankenstein/frank_battery.hpp"
#include "content/mansion/levels/lab_decor.hpp"
#include "runtime/asset.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"
#include "world/skull_platform.hpp"

#include <array>

struct exit_door;
struct monster_activator;

inline const rt::Sprite spr_street_sewer_gate_bg{"spr_street_sewer_gate_bg"};
inline const rt::Sprite spr_street_temp_platform2{"spr_street_temp_platform2"};
inline const rt::Sprite spr_street_toxic_grate_v{"spr_street_toxic_grate_v"};
inline const rt::Sprite spr_street_toxic_grate_h{"spr_street_toxic_grate_h"};
inline const rt::Sprite spr_street_balloon{"spr_street_balloon"};
inline const rt::Sprite spr_street_temp_platform1{"spr_street_temp_platform1"};
inline const rt::Sprite spr_street_temp_platform1_trigger{"spr_street_temp_platform1_trigger"};
inline const rt::Sprite spr_street_monster_glass{"spr_street_monster_glass"};
inline const rt::Sprite spr_street_broken_glass{"spr_street_broken_glass"};
inline const rt::Sprite spr_candle_red{"spr_candle_red"};
inline const rt::Sprite spr_street_ghost_lamp{"spr_street_ghost_lamp"};
inline const rt::Sound snd_sewer_grate_open{"snd_sewer_grate_open"};
inline const rt::Sound snd_sewer_grate_close{"snd_sewer_grate_close"};
inline const rt::Sound snd_sewer_grate_blow{"snd_sewer_grate_blow"};

/// A sewer gate on the back wall with an exit door in it: the door works exactly while the gate stands open.
struct street_sewer_gate_bg : rt::Instance {
    enum Operations { open_op = 0, close_op = 1, start_closed_op = 2 };
    enum Timers { settle = 0 };
    bool active = true; // open
    double image_speed_open = 0.2;
    int turning = 0; // +1 opening, -1 closing
    rt::Ref<exit_door> door;

    street_sewer_gate_bg();
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void open();
    void close();
    void start_closed();
    bool moving() const { return turning != 0; }
    int travel_steps() const;
};

/// A sewer grate that, opened, stands as a platform for 250 steps, blinks eight times and closes: 292 steps.
struct street_temp_platform2 : rt::Instance {
    enum Timers { opening = 0, blink = 1 };
    enum Operations { close_op = 0 };
    int delay = 250;
    int blinks_max = 8, blinks = 0;
    int turning = 0; // +1 opening, -1 closing
    rt::Ref<> my_platform;
    rt::PartEmitter se;

    street_temp_platform2();
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void close();
    bool closed() const { return turning == 0 && image == 0; }

private:
    void grate_sound(rt::Sound s) const;
};

/// A vent that, while near the hero, puffs a line of stink every cycle; the first cycle waits `timer_start`.
struct street_toxic_grate_v : rt::Instance {
    enum Timers { start_clock = 0, awake = 1 };
    int timer_start = 60, timer_delay = 180, frame_speed = 4;
    double stink_x = 8, stink_y = -2, stink_x_shift = 0, stink_y_shift = -8;
    int stink_range = 8;
    // The puffs thin out along the line: the next picture every second puff, the last one from the seventh on.
    std::array<rt::Sprite, 4> stink_sprite;
    bool on = false, active = false;
    int frame = 0;

    street_toxic_grate_v();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void touch_activator(monster_activator&) { active = true, timers[awake] = 2; }

private:
    void puff();
};
struct street_toxic_grate_h : street_toxic_grate_v {
    street_toxic_grate_h();
    void on_create() override;
};

/// A red balloon drifting slowly over the town; a hit pops it (achievement 34).
struct street_balloon : breakable {
    enum Timers { drift_x = 0, bob = 1, rise = 2 };
    int x_speed = 25, y_speed1 = 45, y_speed2 = 80;
    double y_shift = 1;
    rt::PartEmitter se;

    street_balloon();
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_clean_up() override;
};

/// The valve that cranks an iron ledge out of the wall: shot, it gives way to the ledge, which sinks back into a
/// new valve a while after the hero has left it.
struct street_temp_platform1_trigger : skull_temp_platform_trigger {
    street_temp_platform1_trigger() { sprite = spr_street_temp_platform1_trigger; }
    void on_destroy() override;
};
struct street_temp_platform1 : skull_temp_platform {
    street_temp_platform1() { sprite = spr_street_temp_platform1; }
    void on_create() override;
};

/// A specimen jar in a street: no bubbles rise in its murk, and a monster born in it bursts it.
struct street_monster_glass : mansion_lab_specimen_container {
    street_monster_glass();
};

/// A red candle: unlit it shows its first picture; lit it catches and then gutters on its last two.
struct candle_red : rt::Instance {
    bool active = false; // lit
    candle_red() { sprite = spr_candle_red; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_animation_end() override;
};

/// The lamp ritual's tally as the sockets see it: `charges` lamps still to light, one spent each time its
/// timer 0 runs out. The ritual's room decides what the last one does.
struct streetsc_event_lamp : rt::Instance {
    enum Timers { spend = 0 };
    int charges = 0;
    bool dispell = false; // every lamp is carried: the last one lit completes the ritual
    streetsc_event_lamp() { visible = false; }
    void on_timer(int n) override;
};

/// A ghost lamp's socket: lit with Up while the ritual has charges, it spends one two steps later and flickers.
struct street_ghost_lamp : ghost_charge_slot<streetsc_event_lamp> {
    street_ghost_lamp() { sprite = spr_street_ghost_lamp; }
};
