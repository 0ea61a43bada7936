// The banshee: a wailing spirit of the graveyards that hangs where it appeared and screams rings that hurt
// whoever is inside them once they have spread to their full size.
#pragma once
#include "monsters/ghost/spirit.hpp"

inline const rt::Sound snd_banshee_appear{"snd_banshee_appear"};
inline const rt::Sound snd_banshee_scream{"snd_banshee_scream"};

struct banshee : spirit {
    enum State { idle = 0, appearing = 3, screaming = attacking };
    int spawn_speed = 7;
    double attack_distance = 100;

    banshee();
    void on_create() override;
    void act() override;
    double score_value() const override { return 4; }
    rt::Class spawn_class() const override;

private:
    void scream();
};

struct banshee_appear : spirit_spawn {
    double spawn_distance = 130;
    banshee_appear();
    void on_create() override;
    rt::Class kind() const override { return rt::Class::of<banshee>(); }
    rt::Sound spawn_sound() const override { return snd_banshee_appear; }
    double trigger_distance() const override { return spawn_distance; }
};

/// One ring of the scream: grows from the banshee for 19 steps and hurts at its full size only.
struct banshee_attack : rt::Instance {
    int circle_step = 0;
    int circle_step_max = 19;
    int circle_inc = 5;
    double circle_r = 4;
    rt::Colour circle_color = rt::c_white;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
