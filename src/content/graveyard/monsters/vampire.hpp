// The vampire: a caped noble of the graveyards. It stands its ground and throws bats that wake into a flock
// around the hero, and now and then it folds itself into a great bat, flies to a ledge near the hero and takes
// shape again there. As a bat it bites whoever it flies through and drinks its health back, and no blow kills it
// in flight: it lands with one hit point left.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sprite spr_vampire_idle{"spr_vampire_idle"}, spr_vampire_idle_w{"spr_vampire_idle_w"};
inline const rt::Sprite spr_vampire_turn{"spr_vampire_turn"}, spr_vampire_turn_w{"spr_vampire_turn_w"};
inline const rt::Sprite spr_vampire_transform{"spr_vampire_transform"};
inline const rt::Sprite spr_vampire_transform_w{"spr_vampire_transform_w"};
inline const rt::Sprite spr_vampire_attack{"spr_vampire_attack"}, spr_vampire_attack_w{"spr_vampire_attack_w"};
inline const rt::Sprite spr_vamp_bat_f{"spr_vamp_bat_f"}, spr_vamp_bat_34{"spr_vamp_bat_34"};
inline const rt::Sprite spr_vampire_dying{"spr_vampire_dying"}, spr_vampire_corpse{"spr_vampire_corpse"};

struct vampire : monster {
    enum State {
        idle = 0,
        bat_form = moving_state,
        turning_round = turning,
        becoming_bat = 3,
        landing = 4,
        summoning = attacking
    };

    bool idle_start = true;
    double tp_cd_max = 180, tp_cd = 0;
    int tp_speed = 5; // steps per image while it changes shape
    double bat_speed = 1.2;
    double bat_x_speed = 0, bat_y_speed = 0, bat_dir = 0;
    double bat_dir_delta = 30;
    double bat_x_shift = 8, bat_y_shift = 16; // from where it stands to where it flies
    int bat_redirect_cd = 30;
    // What it throws; the vampire lord's are its own.
    rt::Class bat_spawn;
    int bat_spawn_speed = 40;
    int bats = 0, bats_max = 4;
    double bats_angle_delta = 40, bats_speed = 1.5;

    vampire();
    void on_create() override;
    void take_damage() override;
    void count() override;
    void act() override;

    /// Looks for a ledge to fly to: true, with `tp_x` and `tp_y` set, when it found one.
    bool find_landing();

private:
    void stand();
    void become_bat();
    void fly();
    void land();
    void summon();
    void throw_bat();
    /// Sets the flight's heading toward the landing spot, `spread` degrees either way at random.
    void aim(double spread);
    /// Summoned bats in the room, and how many all the room's vampires may keep.
    static int flock();
    int flock_limit() const;
};

struct vampire_appear0 : monster_appear {};

/// A slain vampire: it crumbles to dust in a spray of blood, and its ashes and cape stay on the floor.
struct vamp_corpse : rt::Instance {
    int frame = 0;
    vamp_corpse();
    void on_create() override;
    void on_step() override;
};
