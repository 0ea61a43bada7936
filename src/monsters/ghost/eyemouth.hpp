// The eyemouth: a small floating eye split by a fanged mouth. It pops out of its spawn point, idles, drifts
// straight at the hero through anything, and lunges when he is close.
#pragma once
#include "monsters/ghost/spirit.hpp"

inline const rt::Sound snd_eyemouth_bark{"snd_eyemouth_bark"};

struct eyemouth : spirit {
    enum State { idle = 0, drifting = moving_state, appearing = 3, lunging = attacking };
    int spawn_speed = 8;
    int idle_time = 180;
    int move_time = 480;
    double move_speed = 1;
    double attack_direction = 0;
    bool colorless = false;

    eyemouth();
    void on_create() override;
    void act() override;
    void on_draw() override;
    double score_value() const override { return 2; }
    rt::Class spawn_class() const override;
    void hand_back(spirit_spawn& s) const override;
    bool retreats() const override { return true; }

    /// Lunges at once from the first image of its lunge, skipping its appearing and idling.
    void lunge_now() { enter(lunging); }

private:
    void lunge();
    bool hero_within(double d) const;
};

struct eyemouth_spawn : spirit_spawn {
    double spawn_range = 120;
    bool colorless = false;

    eyemouth_spawn();
    void on_create() override;
    void on_draw() override;
    rt::Class kind() const override { return rt::Class::of<eyemouth>(); }
    rt::Sound spawn_sound() const override;
    double trigger_distance() const override { return spawn_range; }
    void hand_over(monster& m) const override;
};
