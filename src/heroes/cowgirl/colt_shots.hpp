// The cowgirl's revolver shots: the flash and its bullet, the aimed shot's flash and tracer, the impact, and the
// crosshair over her target.
#pragma once
#include "heroes/gunner/gunner_shots.hpp"

inline const rt::Sprite spr_colt_shot_h{"spr_colt_shot_h"};
inline const rt::Sprite spr_colt_shot_d{"spr_colt_shot_d"};
inline const rt::Sprite spr_colt_shot_v{"spr_colt_shot_v"};
inline const rt::Sprite spr_cow_ult_aim{"spr_cow_ult_aim"};

/// A revolver's flash; the shots alternate between the two guns.
struct colt_shot : rt::Instance {
    enum Timers { loose = 1 };
    int shot_side = 1;
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override { destroy(); }
};

/// A revolver bullet: the rifle bullet's flight and hits, its own damage, life and cyan trail.
struct colt_bullet : rifle_bullet {
    void on_create() override;
    void on_draw() override;
};

/// Where a revolver round strikes: cyan sparks fly back toward the shooter.
struct colt_shot_hit : rt::Instance {
    enum Timers { burst = 0 };
    rt::PartEmitter shot_se;
    int sparkle_count = 4;
    double sparkle_x = 0, sparkle_y = 0;
    int sparkle_direction = 0;
    double damage = 0;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_clean_up() override;
};

/// The crosshair on the target; it pulses and goes when the target or the Utility hold does.
struct cow_ult_aim : rt::Instance {
    enum Timers { pulse = 0 };
    cow_ult_aim() { sprite = spr_cow_ult_aim; }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
};

/// The aimed shot's flash and its shrinking tracer to the target point.
struct colt_stance_shot : rt::Instance {
    double dest_x = 0, dest_y = 0;
    int effect_timer = 0, effect_timer_max = 4;
    double x_lenght = 0, y_lenght = 0, x_shift = 0, y_shift = 0;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end() override { destroy(); }
};

/// The flash sprite, scale and tracer offset of an aimed-shot sector (1 to 11).
struct SectorLook {
    rt::Sprite flash;
    double xscale, yscale, line_x, line_y;
};
const SectorLook& sector_look(int sector);
