// The mutant: a hulking brute that rises screaming, runs at the hero, leaps down to lower floors, up onto
// platforms and at the hero, and ends every leap with a heavy swipe. Its clone elite fills the platforms in
// view with short-lived copies of itself.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_growl_2{"snd_growl_2"};

struct mutant : monster {
    enum State {
        idle = 0,
        running = moving_state,
        turning = monster::turning,
        rising = 3,
        leaping = attacking,
        swiping = second_attack
    };
    /// The vertical course of a leap.
    enum Course { no_course = 0, course_up = 1, course_level = 2, course_down = 3 };

    double chase_cd = 0, chase_cd_max = 45;
    int rise_speed = 6, rise_time = 72;
    int idle_cd = 90;
    int attack_dir = no_course;
    int attack_jump_speed_default = 20, attack_jump_speed = 20;
    double attack_jump_distance = 0;
    double jump_start = 0;
    bool scream = true;
    int random_max = 180, random_current = 180;

    mutant();
    void on_create() override;
    void count() override;
    void act() override;

    void rise();
    void run();
    void stand();
    void leap();
    void swipe();
    /// A floor below the ledge ahead it can leap down to (the down search).
    bool leap_down();
    /// A platform above ahead it can leap up onto (the up search).
    bool leap_up();
    /// A leap that comes down 16 px short of the hero.
    void leap_attack();
    void take_off(int course, double distance, double landing);
    /// Starts its rise from the first image rather than the third: a mutant that grows out of another body.
    void rise_from_first_image() { state_counter = 0; }
    /// Bursts out of an entrance in a leap 48 px toward `side` (-1 or 1) down onto the floor whose top is
    /// `landing`, part way into the leap.
    void burst_out(double side, double landing);
    double feet() const { return box().bottom; }
};

/// The marker a mutant appears from.
struct mutant_appear0 : monster_appear {
    mutant_appear0();
};

/// An entrance marker: its mutant bursts out in a leap and rises screaming where it lands.
struct mutant_appear1 : monster_appear {
    mutant_appear1();
    void on_create() override;
    void on_destroy() override;
};
