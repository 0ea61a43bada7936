// The walking cultists' family: a robed zealot that shuffles along its floor, turns at walls, ledges and toward
// the hero, climbs ladders toward the floor the hero last stood on, stops to worship at a totem and attacks when
// the hero is close ahead. Each kind gives its row of values and its own attack; some change the walk's order.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_zombie_punch{"snd_zombie_punch"};
inline const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};

/// What one cultist kind's walk decides by.
struct cultist_traits {
    int walk_period = 80;   ///< steps for one pass of the walk animation
    int touch_count = 24;   ///< where a touch starts the attack (skipping that much wind-up)
    int worship_odds = 21;  ///< 1 in N per step at a worship item; 0 never worships
    double band_above = 16; ///< the attack check: own feet at most this far above the hero's...
    double band_below = 16; ///< ...and at most this far below
    double ahead_min = 0;   ///< the hero ahead by more than this...
    double ahead_max = 48;  ///< ...and less than this
    int attack_odds = 41;   ///< 1 in N per step once in reach
};

struct cultist : monster {
    enum State {
        worshipping = 0,
        walking = moving_state,
        turning = monster::turning,
        climbing_up = moving_up,
        climbing_down = moving_down,
        attacking = monster::attacking
    };

    double ladder_cd = 300, ladder_cd_max = 300;
    double chase_cd = 0, chase_cd_max = 120;
    int climb_speed = 4;
    double player_grounded_y = 0;
    /// What it worships at: anything with worship points.
    rt::Ref<> totem;

    void on_create() override;
    void count() override;
    void act() override;

    /// The kind's row of values.
    virtual const cultist_traits& traits() const;
    /// State 5: the kind's attack; the family's bare parent has none and walks on.
    virtual void attack() { enter(walking); }
    /// States past the family's own (a second attack).
    virtual void act_other() {}
    /// The walk's decisions from its tenth step on, in the kind's order; the family's order by default.
    virtual void decide();

protected:
    void walk();
    void turn();
    void climb(int dy);
    void worship();
    // The walk's checks; each returns true when it changed the state.
    bool touch_check();
    bool look_for_totem();
    bool climb_toward_hero();
    bool turn_check(bool chase);
    bool attack_check();
    double feet() const { return box().bottom; }
    /// The hero's feet line, or none when there is no hero.
    bool hero_feet(double& out) const;
};

/// The body a slain cultist leaves: a human corpse in the cultist's robe.
struct cultist_corpse : human_corpse {
    cultist_corpse();
};
