// The arisen: the graveyard's small zombie. It claws its way out of the ground at its marker, when the hero
// comes close or on a level's cue, shambles along at a crawl, turns at edges, walls and at whim, and punches a
// hero just ahead of it. Each one wears one of the rotting palettes, picked as its grave is dug.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sprite spr_arisen_stand{"spr_arisen_stand"};
inline const rt::Sprite spr_arisen_walk{"spr_arisen_walk"};
inline const rt::Sprite spr_arisen_turn{"spr_arisen_turn"};
inline const rt::Sprite spr_arisen_arise0{"spr_arisen_arise0"};
inline const rt::Sprite spr_arisen_arise1{"spr_arisen_arise1"};
inline const rt::Sprite spr_arisen_attack{"spr_arisen_attack"};
inline const rt::Sprite spr_arisen_corpse{"spr_arisen_corpse"};
inline const rt::Sprite spr_arisen_palette{"spr_arisen_palette"};
inline const rt::Sound snd_arisen_digout{"snd_arisen_digout"};

struct arisen : monster {
    enum State { standing = 0, walking = moving_state, turning = monster::turning, rising = 3, punching = attacking };

    int my_palette = 0;
    double state_cd = 0;
    int arise_speed = 5;

    arisen();
    void on_create() override;
    void on_draw() override;
    void end_hit_flash() override;
    void act() override;

private:
    void rise();
    void shamble(int steps_per_image);
    void turn_around();
    void punch();
    /// A fresh wait before its next whim: 45 to 135 steps.
    void new_whim();
};

/// The grave an arisen digs itself out of: a heaving mound and a clawing hand, faster while nobody stands on it.
struct arisen_arise : monster_appear {
    int my_palette = 0;
    double arise_distance = 128;
    int arise_time = 40;
    bool auto_rise = true;

    arisen_arise();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_step() override;
    void on_draw() override;

private:
    void hand_over();
};

/// A slain arisen: it folds up, falls apart and stays as a heap of bones and rags.
struct arisen_corpse : rt::Instance {
    int frame = 0, frame_speed = 5;
    int my_palette = 0;

    arisen_corpse();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
