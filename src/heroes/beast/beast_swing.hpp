// One claw swing of a beast: the slash shown a moment after the swing starts and the hit box that follows it.
// Each beast's swing is a row of values and its own hit-box geometry; an empowered (Wrath) swing shows later,
// reaches farther and bursts with sparks.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct melee_confirm;

/// What differs between the beasts' swings, apart from the hit box.
struct swing_row {
    rt::Sound (*wrath_sound)();
    rt::Sprite wrath_side, wrath_diagonal;
    rt::Sprite plain_side, plain_diagonal_first, plain_diagonal_second;
    rt::PartType* burst;
    rt::PartType* trail;
    int burst_count, trail_count;
    double burst_wiggle;
    bool burst_exact_angle; // the werewolf's sparks fly at the code's angle, the reptile's over a range
    double side_speed;      // base of the sideways glide
    double diagonal_speed;  // base of the diagonal glide, both axes
    double diagonal_rise;   // base of the diagonal glide's vertical part
};

struct beast_swing : rt::Instance {
    enum Timers { show = 0, strike = 1, burst = 2 };
    int empower = 0;
    int attack_dir = 1;
    bool attack_even = false;
    rt::Ref<> hitbox;
    rt::PartEmitter empower_se;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_animation_end() override { destroy(); }
    void on_clean_up() override { rt::particle_emitter_destroy(empower_se); }

    virtual const swing_row& row() const;
    /// Timer 1: the hit box of this swing, placed from the swing's position.
    virtual rt::Instance* make_hitbox() { return nullptr; }

protected:
    double f() const { return xscale < 0 ? -1 : 1; }
    int code() const { return attack_dir < 0 ? -attack_dir : attack_dir; }
    void show_swing();
    void burst_sparks();
    void emitter_region();
};
