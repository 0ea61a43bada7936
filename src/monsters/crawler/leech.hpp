// The leech: a floating bloodsucker hatched from eggs. It drifts straight at where the hero was, re-aims every
// one to two seconds at a frame boundary, turns around first when the hero has passed behind it, rebounds weakly
// from walls and hurts by touch. Bats and a toxic boss's leeches fly with its step and their own values.
#pragma once
#include "combat/monster.hpp"

struct leech : monster {
    enum State { chasing = moving_state, turning = monster::turning };
    double chase_cd = 120, chase_cd_max = 120;
    double speed_max = 0.5;
    rt::Sprite sprite_move, sprite_turn;

    leech();
    void on_create() override;
    void on_step() override;

protected:
    /// Touch, re-aim, turn, rebound and drift: the whole flight, shared with the bat.
    void fly();
    void chase();
    void rebound();
};
