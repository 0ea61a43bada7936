// Soldiers on the hero's side: a machine-gunner and a sniper who shoot monsters that come into their line of fire,
// and a radio operator who only works his set. They stand still, cannot be hurt, take no orders and keep their own
// timing. Each sprite holds its idle frames first (0 and 1) and its action frames from 2 on.
#pragma once
#include "runtime/world.hpp"

struct monster;

inline const rt::Sprite spr_soldier_minigun{"spr_soldier_minigun"};
inline const rt::Sprite spr_soldier_sniper{"spr_soldier_sniper"};
inline const rt::Sprite spr_soldier_radio{"spr_soldier_radio"};
inline const rt::Sound snd_soldier_minigun{"snd_soldier_minigun"};

/// A bullet's streak, gone after `timing` steps.
struct soldier_tracer : rt::Instance {
    double x2 = 0, y2 = 0, width = 1;
    int timing = 10;
    void on_create() override { timers[0] = timing; }
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
    void on_draw() override;
};

struct order_soldier : rt::Instance {
    bool idle = true;
    int frame = 0;
    rt::Ref<monster> monster_target;
    double facing() const { return xscale < 0 ? -1 : 1; }
    /// The first monster in the band ahead, 12 px above and below the soldier's origin.
    monster* in_line(double reach) const;
    void tracer(double from_x, double to_x, double to_y, double width) const;
    /// Sparks at the muzzle, within 15 degrees of straight ahead.
    void muzzle_flash(double mx, double my, int sparks) const;
};

struct order_soldier_minigun : order_soldier {
    int idle_speed = 60, attack_speed = 2, attack_range = 24;
    int attack_cycles_max = 6, attack_cycles = 6;
    order_soldier_minigun() { sprite = spr_soldier_minigun; }
    void on_create() override { image_speed = 0; }
    void on_step() override;

private:
    void burst();
};

struct order_soldier_sniper : order_soldier {
    int idle_speed = 40, attack_speed = 10;
    int shot_delay = 0, shot_delay_max = 15;
    order_soldier_sniper() { sprite = spr_soldier_sniper; }
    void on_create() override { image_speed = 0; }
    void on_step() override;

private:
    void shoot(monster& target);
};

struct order_soldier_radio : rt::Instance {
    bool idle = true;
    int idle_cycles_max = 7, idle_cycles = 7, write_cycles_max = 3, write_cycles = 3;
    double speed = 1.0 / 30; // frames a step while idling; writing runs five times as fast
    order_soldier_radio() { sprite = spr_soldier_radio; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
};
