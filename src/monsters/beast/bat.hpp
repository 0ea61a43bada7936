// The bat: a small flier of graveyards and streets. It roosts hanging until the hero shows up near it, then flies
// after him as a leech does and hurts on touch. Vampires throw bats that hurt on the way and become bats.
#pragma once
#include "monsters/crawler/leech.hpp"

inline const rt::Sound snd_bat_squeak{"snd_bat_squeak"};

struct bat : leech {
    bool up = false; // false while it roosts
    double spawn_distance = 150;

    bat();
    void on_create() override;
    void on_step() override;
    /// Flies off at once at full speed along `dir` (degrees), as a bat that has left its roost.
    void take_wing(double dir);

private:
    void roost();
};

/// A vampire lord's bat: it flies at the hero as a bat does, slower, worth nothing, shedding blood, and bursts
/// 180 to 260 steps after it was made.
struct elite_vamp_bat_projectile : bat {
    enum Timers { burst = 0, gone = 1 };
    bool exploding = false;
    double explode_radius = 6;
    double speed_x_current = 0, speed_y_current = 0;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// A thrown bat: it tumbles along the line its thrower gave it, hurts a hero it meets on the way, and turns into a
/// bat of its kind when its tumble is over.
struct bat_appear : rt::Instance {
    int frame_speed = 5;
    int frame = 0;
    rt::Class bat_spawn;

    bat_appear();
    void on_create() override;
    void on_step() override;
};

/// A vampire lord's thrown bat: it splits into a fan of three that end as exploding bats.
struct bat_appear_elite : bat_appear {
    enum Timers { fan_out = 0 };
    double dir_angle = 60;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};
