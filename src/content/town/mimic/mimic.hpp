// The mimic: a chest standing in a subway car that keeps the car from leaving until it is struck. Any blow wakes
// it: the chest rises into a hunched monster over four passes of its awakening while the car sets off with the hero
// inside, and then it fights him in the riding car, dashing across it in chains and, once worn below three quarters,
// throwing volleys of blobs from the middle of the view. Its corpse unlocks "MIMIC".
#pragma once
#include "combat/breakable.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "core/hold.hpp"
#include "monsters/acid/acid_spitter.hpp"

struct subway_train;

/// The dormant chest: twitches now and then; a blow of any strength wakes it.
struct mimic_chest_closed : breakable {
    enum Timers { twitch = 0 };
    rt::PartEmitter emitter;
    Hold hold; // the run stands still from the blow until the mimic is up

    mimic_chest_closed();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;
};

/// The awakening: it sends the car off, plays its rise four times and makes the mimic.
struct mimic_appear : rt::Instance {
    static constexpr int hold_frame = 6;
    int frame = 0;
    int frame_speed = 6;
    int frame_pause = 240;
    int appear_cycles = 3;
    bool train_on = false;
    Hold hold;

    mimic_appear();
    void on_create() override;
    void on_step() override;
};

struct mimic : monster {
    enum State {
        idle = 0,
        turning = monster::turning,
        first_idle = moving_up,
        dash = attacking,
        throwing = second_attack
    };
    static constexpr double attack_distance_max = 72, blob_threshold = 0.75;
    static constexpr int up_frames = 120, blob_cd_max = 360, jumps_max = 4;

    double x_start = 0, x_dest = 0;
    int blob_cd = 0;
    int blobs = 0;
    int jumps = 0;
    bool jump_away = false;
    rt::Ref<> hitbox;
    int phase = 0;
    double view_centre = 0;

    mimic();
    void on_create() override;
    void count() override;
    void act() override;
    void take_damage() override;
    /// Whether its blob volleys are due: long enough since the last, and worn below three quarters.
    bool blobs_due() const { return blob_cd >= blob_cd_max && hp < hp_max * blob_threshold; }
    bool faces_away_from_centre() const
    {
        return (x > view_centre && facing() > 0) || (x < view_centre && facing() < 0);
    }

private:
    void rest();
    void turn();
    void dash_at();
    void plan_dash();
    void arrive();
    void throw_blobs();
};

/// A thrown blob: arcs down and bursts on the hero, the first platform at or below the thrower's feet, or a wall
/// top, where it leaves a puddle.
struct mimic_blob : monster_projectile {
    enum Timers { burst_timer = 0, spent = 1 };
    double h_move = 0, v_move = 0, v_gravity = 0.1;
    double destination = 0;
    bool explode = false;
    double float_x = 0, float_y = 0;
    int frame = 0;
    rt::PartEmitter emitter;

    mimic_blob();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    void burst();
};

struct mimic_puddle : acid_puddle {
    void on_create() override;
};

/// What is left of the mimic: it spouts blood, lies still a moment, caves in and stays as a stain.
struct mimic_corpse : rt::Instance {
    int frame = 0, frame_speed = 6, frame_delay = 90;
    rt::Layer stains;
    rt::PartEmitter emitter;

    mimic_corpse();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};
