// The reptile's flame breath: the breath object that follows its mouth and turns with its aim, the flames it
// sheds, and their harmless tails.
#pragma once
#include "combat/hitboxes.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct wall;
struct breakable;

inline const rt::Sprite spr_reptile_ult_fire{"spr_reptile_ult_fire"};

/// The angle of an attack direction code.
double code_angle(int attack_dir);

struct reptile_flamethrower : rt::Instance {
    int attack_dir = 1;
    double attack_angle1 = 0, attack_angle2 = 0;
    rt::PartEmitter attack_se;
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_destroy() override { on_clean_up(); }
    void on_clean_up() override;
};

/// One flame: hurts by lasting contact, turns back after touching something on 4 steps.
struct reptile_ult_fire : channeling_attack {
    enum Timers { fade = 0 };
    int bounce = 0;
    reptile_ult_fire() { sprite = spr_reptile_ult_fire; }
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override { destroy(); }
    void touch_wall(wall&) { bounce_off(); }
    void touch_breakable(breakable&) { bounce_off(); }
    static void setup(rt::ClassSetup& c);
    void bounce_off();
};

struct reptile_ult_fire_inactive : rt::Instance {
    reptile_ult_fire_inactive() { sprite = spr_reptile_ult_fire; }
    void on_create() override { image_speed = 0.5; }
    void on_animation_end() override { destroy(); }
};
