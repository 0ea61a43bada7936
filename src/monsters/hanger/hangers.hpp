// Two fixed monsters that lie in wait on the level's surfaces. The ceiling hanger lowers a claw on a hose onto a
// hero passing below; the wall hanger shoots a long tongue along its facing that knocks the hero away, and bites a
// hero who touches it. Neither moves or turns; both leave a splat on the surface they hung from.
#pragma once
#include "combat/monster.hpp"

/// Hurts the hero after a run of contact steps; claws and tongues count them.
struct hanger_grip : rt::Instance {
    enum Timers { contact = 0 };
    rt::Ref<monster> parent;
    int limit = 0;
    int threshold = 3;
    /// Counts a step of contact; true when the run has reached the threshold (the count starts over).
    bool grip();
    void on_timer(int n) override
    {
        if (n == contact) limit = 0;
    }
};

struct c_hanger : monster {
    enum State { idle = 0, claw_up = 3, claw_down = 4 };
    rt::Ref<> claw;
    double claw_y_start = 11;
    double claw_y = 0;
    double claw_range_max = 120, claw_range = 120;
    double claw_movement_curve = 180;
    double claw_movement_delta = 7.5;

    c_hanger();
    void on_create() override;
    void count() override;
    void act() override;
    void on_draw() override;

private:
    void wait();
    void place_claw();
};

/// The claw on the end of the ceiling hanger's hose.
struct c_hanger_claw : hanger_grip {
    enum Timers { give_up = 11 };
    int frame = 0, frame_speed = 6;
    c_hanger_claw();
    void on_step() override;
    void on_timer(int n) override;
};

struct wall_hanger : monster {
    enum State { idle = 0, tongue_out = attacking, biting = second_attack };
    rt::Ref<> tongue;

    wall_hanger();
    void on_create() override;
    void count() override;
    void act() override;

private:
    void wait();
    void lash();
    void bite();
    int images() const;
};

/// The wall hanger's tongue: shoots out to 96 px and back in 24 steps, and knocks the hero away once.
struct wall_hanger_tongue : hanger_grip {
    int frame = 0;
    double tongue_length = 96;
    rt::Ref<> pusher;
    bool pushed = false; // one push a tongue, even after the push has died out
    wall_hanger_tongue();
    void on_step() override;
    void on_draw() override;
};

/// What a slain hanger leaves: for one step it looks for the surface it hung from and, mostly, stains it.
struct wall_hanger_corpse : rt::Instance {
    rt::Layer layer_id;
    rt::Sprite splat_sprite;
    wall_hanger_corpse();
    void on_create() override;
    void on_timer(int n) override;
};
struct c_hanger_corpse : wall_hanger_corpse {
    c_hanger_corpse();
};
