// The ghost: a sheet-pale wraith that makes a few fast homing dashes at the hero, fades away, and comes back
// above him a while later wherever he has gone.
#pragma once
#include "monsters/ghost/spirit.hpp"

inline const rt::Sound snd_ghost_appear{"snd_ghost_appear"};
inline const rt::Sound snd_ghost_haunt{"snd_ghost_haunt"};

struct ghost : spirit {
    enum State { hovering = 0, appearing = 3, vanishing = 4, dashing = attacking };
    int haunts_number = 0;
    int spawn_speed = 8;
    int idle_time = 40;
    double haunt_speed = 0;
    double haunt_speed_multiplier = 1.25;
    int haunt_time = 60;
    double haunt_direction = 0;

    ghost();
    void on_create() override;
    void act() override;
    double score_value() const override { return 3; }
    rt::Class spawn_class() const override;

private:
    void hover();
    void dash();
    void vanish();
};

/// The ghost's spawn point, and the place a vanished ghost comes back from.
struct ghost_appear : spirit_spawn {
    double spawn_distance = 90;
    rt::Ref<ghost> ghost_id;
    int state_counter = 0;
    int haunt_pause = 180;

    ghost_appear();
    void on_create() override;
    void on_step() override;
    rt::Class kind() const override { return rt::Class::of<ghost>(); }
    rt::Sound spawn_sound() const override { return snd_ghost_appear; }
    double trigger_distance() const override { return spawn_distance; }
    bool needs_view() const override { return false; }

private:
    void bring_back(ghost& g);
};
