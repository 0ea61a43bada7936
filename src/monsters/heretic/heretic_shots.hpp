// What the heretic casts: its slow bomb and its snare.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_heretic_fireball{"spr_heretic_fireball"};
inline const rt::Sprite spr_heretic_trap{"spr_heretic_trap"};

/// Flies unseen for 24 steps to its spot, rests there blinking, and bursts in a 48-px disc at frame 120.
struct heretic_fireball : rt::Instance {
    enum Timers { wake = 0 };
    double dest_x = 0, dest_y = 0;
    int move_frames = 24, explode_frame = 60, explode_delay = 20;
    double explode_radius = 6;
    int frame_speed = 3;
    double move_speed = 0, dest_dir = 0;
    bool active = false, exploded = false;
    int frame = 0;
    double fx = 0, fy = 0; // the exact place in flight
    rt::PartEmitter emitter;

    heretic_fireball() { sprite = spr_heretic_fireball; }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
};

/// A snare on the floor. It snaps shut on a hero who stands on it and roots him until frame 90; touched by
/// a hero it cannot catch (airborne, evading, just hit) it closes empty on the fourth step in a row.
struct heretic_trap : rt::Instance {
    enum Timers { touch_lapse = 0, behind_lapse = 1 };
    int duration = 1200, trap_frames = 90, attack_speed = 3;
    int activation = 0, activation_limit = 3;
    bool active = false, caught = false;
    rt::Ref<> caught_object;
    int frame = 0;
    rt::Layer layer_start;
    rt::PartEmitter emitter;

    heretic_trap() { sprite = spr_heretic_trap; }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_clean_up() override;

private:
    void touch_hero(rt::Instance& h);
    void release();
    void burst(int count);
};
