// Locks: small shootable switches that open the way when they break. A gate lock opens the gate it sits on, and
// only from its own side; a door lock opens the exit door it sits on together with that door's partner; the
// self-opening lock does the same by itself once a level event allows it and the area is calm.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_gate_lock1{"spr_gate_lock1"};
inline const rt::Sprite spr_door_lock1{"spr_door_lock1"};
inline const rt::Sprite spr_door_auto_lock1{"spr_door_auto_lock1"};

/// A breakable lock: 1 hp, and a glint running over it every 120 steps.
struct lock_switch : breakable {
    enum Timers { glint = 0 };
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_draw() override;
};

struct gate_lock1 : lock_switch {
    double my_side = 1; // -1 turns the side it must be hit from
    gate_lock1() { sprite = spr_gate_lock1; }
    void on_create() override;
    void take_damage() override;
    void on_destroy() override;
};

struct door_lock1 : lock_switch {
    door_lock1() { sprite = spr_door_lock1; }
    void on_destroy() override;
};

/// Not a breakable: nothing can hurt it.
struct door_auto_lock1 : rt::Instance {
    enum Timers { glint_on = 0, glint_off = 1, gone = 2 };
    bool unlock = false, unlocking = false;
    rt::PartType unlock_particle;
    rt::PartEmitter se;

    door_auto_lock1() { sprite = spr_door_auto_lock1; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    /// The lock is on screen, the hero is near it in sight, and no monster is about.
    bool calm() const;
};
