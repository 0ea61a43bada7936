// The gargoyle: a stone statue on a pedestal that wakes into a turret. It never moves or turns, and every few
// seconds spits a bouncing fireball toward the hero. Its pedestal rises out of the floor, blocks the way with a
// tall column and, while on screen, holds the camera's border at itself.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "monsters/bone/gargoyle_inactive.hpp"

struct wall;

struct gargoyle : monster {
    enum State { idle = 0, rising = 3, spitting = attacking };
    int up_delay = 60;
    int up_speed = 8;

    gargoyle();
    void on_create() override;
    void count() override;
    void act() override;
    void on_destroy() override;
    /// Woken by the activator whatever its `moving` says: a turret has nothing else to wait for.
    void touch_activator(monster_activator& a);
    static void setup(rt::ClassSetup& c);

private:
    void spit();
};

struct gargoyle_fireball : monster_projectile {
    enum Timers { solid_again = 0 };
    double h_move = 0;
    double v_move = 0.5;
    double v_move_max = 4;
    double v_gravity = 0.1;
    double v_slowdown = 0.4;
    bool slowdown = false;
    int life = 900;
    bool ethereal = true;
    int frame = 0;
    double float_x = 0, float_y = 0;
    rt::PartEmitter emitter;

    gargoyle_fireball();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_clean_up() override;
    /// Any wall it overlaps keeps it ghostly for 5 more steps.
    void touch_wall(wall&) { timers[solid_again] = 5; }
    static void setup(rt::ClassSetup& c);

private:
    void bonk();
};

/// What a slain gargoyle leaves: its stone crumbling away once.
struct gargoyle_corpse : rt::Instance {
    int frame = 0, frame_speed = 5;
    gargoyle_corpse();
    void on_create() override;
    void on_step() override;
};

struct gargoyle_pedestal : rt::Instance {
    enum Timers { settle = 0, climb = 1, delayed_rise = 3 };
    enum Operations { rise_op = 0, sink_op = 1 };
    /// Which of the view's borders it holds.
    enum Side { no_side = 0, left_border = -1, right_border = 1 };

    bool risen = false;
    bool go_up = false, go_down = false;
    rt::Ref<> wall_surface;
    rt::Ref<> wall_block;
    double view_border_temp = -1;
    int border_side = no_side; // the border it took, so that it gives the value back to the same one
    double v_move = 0;
    double v_move_start = 3;
    double slowdown = 0.8;
    rt::Ref<> gargoyle;
    double float_y = 0;
    rt::PartEmitter emitter;

    gargoyle_pedestal();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_destroy() override;
    void on_clean_up() override;
    void rise();
    void sink();

private:
    void make_statue();
    void place_statue();
    void climb_out();
    void go_under();
    void hold_border();
    void give_border_back();
    double surface_top() const;
};
