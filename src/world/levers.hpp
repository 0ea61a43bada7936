// The shootable lever and its spent form. A lever takes a hit only when the hero can see it past the walls;
// it breaks into a spent lever, which a level event may turn back into the lever that left it.
#pragma once
#include "combat/breakable.hpp"

inline const rt::Sprite spr_lever_active1{"spr_lever_active1"};
inline const rt::Sprite spr_lever_inactive1{"spr_lever_inactive1"};

struct lever_active : breakable {
    enum Timers { blink = 0, guard_end = 1 };
    bool invul = true;
    double blink_main = 90, blink_dif = 60;
    double image_add = 1;

    lever_active() { sprite = spr_lever_active1; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void take_damage() override;
    /// Refuses hits for a while.
    void guard(int steps);
};

/// A spent lever; `rearm` brings back the lever of class `reverse`.
struct lever_inactive : rt::Instance {
    enum Operations { rearm_op = 0 };
    rt::Class reverse;
    rt::Ref<> lever; // the lever the last `rearm` made

    lever_inactive() { sprite = spr_lever_inactive1; }
    void on_user(int n) override;
    virtual void rearm();
};

/// The spent lever's look for a lever drawn with `lever_sprite`: the digits of its name carry over.
rt::Sprite spent_lever_sprite(rt::Sprite lever_sprite);
