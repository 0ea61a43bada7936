// What is left when a monster or the hero dies: blood drops and body pieces that fly, bounce, trail blood and
// end as stains on the room layer "Aftereffects", and the small corpse that bursts. Only `wall_stable`
// and `platform_stable` are solid for them; every piece but the blood drop stands still while monsters are
// paused.
#pragma once
#include "runtime/instance.hpp"

/// A flying drop of blood: built-in motion and gravity, 30 steps, a stain where it strikes.
struct blood_gib : rt::Instance {
    enum Timers { vanish = 0 };
    blood_gib();
    void on_create() override;
    void on_step() override;
    void on_timer(int) override { destroy(); }
    /// Sets it flying in a direction (degrees) at its own speed.
    void launch(double direction);
    void strike();
};

/// Base of the pieces that move by their own speeds and count their steps.
struct gib_piece : rt::Instance {
    double h_move = 0, v_move = 0;
    int frame = 0;
    /// The stain layer, or none when the room has no "Aftereffects".
    static rt::Layer stains();
    static void stain(rt::Sprite s, double image, double x, double y, double xscale = 1, double angle = 0);
    /// A random frame of a stain sprite, randomly mirrored.
    static void random_stain(rt::Sprite s, double x, double y);
    void trail(int count, bool dark);
};

/// A lump of flesh: bounces, bursts against walls, ends as a meat stain or a splash.
struct meat_gib : gib_piece {
    meat_gib();
    void on_create() override;
    void on_step() override;
    void burst_against_wall(double toward);
    void splash(double direction, double aim_min, double aim_max);
};

/// A small body that always bursts into two or three pieces.
struct small_corpse : rt::Instance {
    void on_create() override;
};
