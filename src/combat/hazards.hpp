// How monsters hurt the hero: anything that is a `hazard` costs the hero one hit on touch. Hit areas last a
// step unless their maker says otherwise; shots die soon after leaving the activator's box.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct monster_activator;

inline const rt::Sprite spr_hazard{"spr_hazard"};
inline const rt::Sprite spr_monster_hitbox{"spr_monster_hitbox"};
inline const rt::Sprite spr_empty_hitbox_center_round{"spr_empty_hitbox_center_round"};

/// Anything whose touch costs the hero a hit.
struct hazard : rt::Instance {
    hazard()
    {
        sprite = spr_hazard;
        visible = false;
    }
};

struct monster_hitbox : hazard {
    monster_hitbox() { sprite = spr_monster_hitbox; }
    void on_create() override { timers[0] = 1; }
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
    void on_draw() override {}
};

struct monster_projectile : hazard {
    enum Timers { out_of_play = 11 };
    void on_timer(int n) override
    {
        if (n == out_of_play) destroy();
    }
    void touch_activator(monster_activator&) { timers[out_of_play] = 5; }
    static void setup(rt::ClassSetup& c);
};

/// A straight-flying shot along its facing.
struct fireball : monster_projectile {
    enum Timers { burn_out = 10 };
    enum Operations { impact_op = 0 };
    double x_speed = 0, y_speed = 0;
    double float_x = 0, float_y = 0;
    int frame = 0, frame_speed = 10;
    rt::PartType particle_trail, particle_burst;
    double particle1_number = 0, particle2_number = 0;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void on_end_step() override;
    void impact();
    bool impacting = false; // met a wall or the hero this step: bursts once the hero has taken the hit
};

/// Gives hit points back to a monster after a short tinted delay.
struct monster_heal : rt::Instance {
    rt::Ref<> target;
    int frame = 0, frames = 10;
    double heal_amount = 4;
    void on_step() override;
    void on_draw() override;
};

/// The parent of the monsters' teleports: carries a monster away and sets it down elsewhere.
struct monster_teleport : rt::Instance {
    enum Operations { attach_to_monster_op = 0, cancel_teleport_op = 1 };
    rt::Ref<> carried;
    double tp_x = 0, tp_y = 0, hp = 0;
    int tp_speed = 4, state_counter = 0, elite_type = 0;
    bool turn_to_player = true;
    int delay = 0;
    rt::Sound teleport_sound;
    int tp_frames = 1;
    rt::PartType tp_particle;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    /// Ends the teleport with the monster in it: both go, and the monster pays no score.
    void cancel_teleport();
};
