// The imp: a small, quick fire demon met in every region. It hops a row or two between platforms toward the
// hero's floor, throws a fireball along the floor at a hero ahead and bites one right in front of it.
#pragma once
#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
inline const rt::Sound snd_imp_hop{"snd_imp_hop"};
inline const rt::Sound snd_monster_bite{"snd_monster_bite"};

struct imp : monster {
    enum State {
        walking = moving_state,
        turning = monster::turning,
        hopping_up = moving_up,
        hopping_down = moving_down,
        throwing = attacking,
        biting = second_attack
    };

    int jump_steps = 2; // rows a hop may span
    double jump_cd = 0, jump_cd_max = 75;

    imp();
    void on_create() override;
    void count() override;
    void act() override;
    void on_draw() override;

private:
    void walk();
    void hop();
    void throw_fire();
    void bite();
};

struct imp_appear0 : monster_appear {};

/// The imp's fire, thrown straight along the floor.
struct imp_fireball : fireball {
    imp_fireball();
    void on_create() override;
};

/// The imp's body (the fiend leaves one too).
struct imp_corpse : human_corpse {
    imp_corpse();
};
