// The viper's gob of acid: an arc that falls through the floors above its target's feet and bursts on the first
// one at or below them, on a wall, or just after it splashes the hero. The wyvern spits the same gob.
#pragma once
#include "combat/hazards.hpp"
#include "runtime/particles/particles.hpp"

struct wall;

struct viper_shot : monster_projectile {
    enum Timers { splashed = 0 };
    double h_move = 0;
    double v_move = -4;
    double v_gravity = 0.2;
    double destination = 0; // the target's feet line
    bool explode = false;
    double float_x = 0, float_y = 0;
    int frame = 0;
    int particles_spawn = 14;
    rt::PartEmitter se1;

    viper_shot();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void touch_wall(wall&);
    static void setup(rt::ClassSetup& c);
};
