// The acid spitter: a slow, dripping shambler of the toxic, graveyard and mountain levels. It hurts on touch and
// now and then spits a glob of acid diagonally down to the side it faces, straight up or straight down; the glob
// leaves a short-lived puddle where it comes down. In the graveyard it bursts out of a coffin.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

struct wall;

struct acid_spitter : monster {
    enum State {
        idle = 0,
        walking = moving_state,
        turning = monster::turning,
        spitting_sideways = attacking,
        spitting_vertically = second_attack
    };
    // attack_direction: 0 none, 1 to 3 a diagonal spit (its fraction sets the arc), 3 straight up, 4 straight down.
    static constexpr double none = 0, straight_up = 3, straight_down = 4;

    int state_cd = 0;
    double attack_direction = none;
    int attack_mod = 40;
    rt::PartEmitter acid_se1;

    acid_spitter();
    void on_create() override;
    void act() override;
    void on_clean_up() override;

private:
    void drip();
    void shuffle();
    void choose_spit();
    void spit();
    void turn();
};

/// The spitter's glob: it speeds up as it falls, slides down walls, and leaves a puddle where it lands.
struct acid_shot : monster_projectile {
    double h_move = 0;
    double v_move = 1;
    double destination = 0;
    rt::Layer monster_effects_layer;
    rt::PartEmitter emitter;
    bool slowed = false; // its vertical speed has once fallen to 1 px per step

    acid_shot();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void puddle(double at_y);
};

/// A puddle of acid: it burns whoever steps in it, bubbles and dries up over its life. It burns only while the
/// world runs, so it is no hazard class of its own.
struct acid_puddle : rt::Instance {
    int frame = 0;
    int life_time = 120;
    rt::PartType part1, part2; // what bubbles out of it, and what spits now and then; set by the creation
    rt::PartEmitter emitter1, emitter2;

    acid_puddle();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// A coffin a spitter bursts out of once woken; the hero standing on it holds the lid down for a while.
struct acid_coffin_appear : monster_appear {
    rt::PartEmitter se1;
    bool emitter_made = false;

    acid_coffin_appear();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

private:
    void burst();
};

struct acid_spitter_appear0 : monster_appear {};
