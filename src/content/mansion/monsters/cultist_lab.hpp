// The lab cultist: a laboratory hand in a stained apron and rubber mask, let out by the lab doors of the
// scientist's arena. It shuffles and idles, turns toward the hero, lobs acid bottles from middle range and
// bites up close.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

struct wall;

inline const rt::Sprite spr_cultist_lab_idle{"spr_cultist_lab_idle"};
inline const rt::Sprite spr_cultist_lab_idle_w{"spr_cultist_lab_idle_w"};
inline const rt::Sprite spr_cultist_lab_walk{"spr_cultist_lab_walk"};
inline const rt::Sprite spr_cultist_lab_walk_w{"spr_cultist_lab_walk_w"};
inline const rt::Sprite spr_cultist_lab_turn{"spr_cultist_lab_turn"};
inline const rt::Sprite spr_cultist_lab_turn_w{"spr_cultist_lab_turn_w"};
inline const rt::Sprite spr_cultist_lab_attack1{"spr_cultist_lab_attack1"};
inline const rt::Sprite spr_cultist_lab_attack1_w{"spr_cultist_lab_attack1_w"};
inline const rt::Sprite spr_cultist_lab_attack2{"spr_cultist_lab_attack2"};
inline const rt::Sprite spr_cultist_lab_attack2_w{"spr_cultist_lab_attack2_w"};
inline const rt::Sprite spr_cultist_lab_blowup{"spr_cultist_lab_blowup"};
inline const rt::Sound snd_gorgon_charge{"snd_gorgon_charge"};
inline const rt::Sound snd_viper_spit{"snd_viper_spit"};

struct cultist_lab : monster {
    enum State { idle = 0, walk = moving_state, turn = turning, bottle = attacking, bite = second_attack };
    static constexpr double walk_speed = 0.5;

    int state_delay = 12;
    int idle_walk_timer_max = 360;
    int idle_walk_timer = 0;
    rt::Voice charge_voice; // the throw's wind-up, stopped as the bottle leaves

    cultist_lab();
    void on_create() override;
    void count() override;
    void act() override;

private:
    void idle_step();
    void walk_step();
    void bottle_step();
    void bite_step();
    /// The turn, bottle and bite decisions of idle and walk; true when one was taken.
    bool decide(bool walking);
    double ahead() const;
};

/// The lab cultist's marker: its own colours unless an elite marker lies under it.
struct cultist_lab_appear1 : monster_appear {
    cultist_lab_appear1();
    void on_create() override;
};

/// The acid bottle: an arc that passes the floors above its target's feet and bursts on the first one below.
/// A bottle that meets the hero hurts him as it splashes.
struct cultist_lab_bottle : monster_projectile {
    double h_speed = 0, v_speed = -2;
    double target_y = 0;
    bool explode = false;
    double explode_y = -1;
    double float_x = 0, float_y = 0;
    int step_count = 0;
    rt::PartEmitter se;

    cultist_lab_bottle();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    static void setup(rt::ClassSetup& c);
    void touch_wall(wall& w);
};

/// The bottle's burst: a splash of acid that hurts for a moment.
struct cultist_lab_explosion : rt::Instance {
    int step_count = 0;
    int frame_speed = 3;

    cultist_lab_explosion();
    void on_create() override;
    void on_step() override;
};
