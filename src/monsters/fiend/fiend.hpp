// The fiend: a blue-fire demon of every region. It prowls its floor, hurls a fireball that lights a running
// line of fire columns on the hero's floor, bites whoever stands at its snout, and vanishes in its own fire
// to stand up again beside the hero or on a wide platform above him.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_fiend_teleport{"snd_fiend_teleport"};
inline const rt::Sound snd_fiend_throw{"snd_fiend_throw"};
inline const rt::Sound snd_enemy_bite{"snd_enemy_bite"};

struct fiend : monster {
    enum State {
        walking = moving_state,
        turning = monster::turning,
        throwing = attacking,
        biting = second_attack,
        teleporting = first_own_state + 2
    };

    double attack_mod = 93;
    double tp_cd = 450, tp_cd_max = 600;
    int tp_speed = 4;
    double player_grounded_y = 0;

    fiend();
    void on_create() override;
    void count() override;
    void act() override;
    void on_draw() override;

    /// Floor spots beside the hero and wide platforms above his floor where it could stand up again.
    std::vector<std::pair<double, double>> teleport_spots() const;

private:
    void walk();
    void throw_fire();
    void bite();
    void teleport();
    double feet() const { return box().bottom; }
};

/// The fire that carries a fiend away and sets it down again.
struct fiend_tp : monster_teleport {
    fiend_tp();
    void on_create() override;
};

/// Its plain marker.
struct fiend_appear0 : monster_appear {};

/// A marker with the fiend's own arrival in flame, in the fiend's colours (or the elite's).
struct fiend_appear1 : monster_appear {
    fiend_appear1();
    void on_draw() override;
};
