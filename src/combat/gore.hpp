// What is left when a monster or the hero dies: blood drops and body pieces that fly, bounce, trail blood and
// end as stains on the room layer "Aftereffects", and the small corpse that bursts. Only `wall_stable`
// and `platform_stable` are solid for them; every piece but the blood drop stands still while monsters are
// paused.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct monster_egg;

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

/// A rolling skull: bounces off walls and floors until it lies still, and stays as a stain showing its last frame.
struct meat_skull : gib_piece {
    double roll = 0;
    meat_skull();
    void on_create() override;
    void on_step() override;
    /// Lands on a surface whose top is `top`: settles as a stain when slow, else bounces. True when it ended.
    bool land(double top);
};

/// A rib cage that drops straight down and ends as a stain where it lands.
struct meat_ribs : gib_piece {
    meat_ribs();
    void on_create() override;
    void on_step() override;
};

/// A bone: flies, rattles off walls and ends as a bone stain on the ground.
struct bone_gib : gib_piece {
    int image_start = 0;
    bone_gib();
    void on_create() override;
    void on_step() override;
};

/// A flake of a burnt or shocked body: smoulders for a second, drifts down, and crumbles or lies as an ash stain.
struct bone_ash : gib_piece {
    enum Timers { crumble = 0 };
    double v_move_max = 1;
    rt::PartType state_particle;
    rt::PartEmitter emitter;
    bone_ash();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void drift();
};

/// The body a slain human leaves: it collapses through one of its corpse variants into a still stain, or, without
/// firm ground on both sides, bursts into pieces at once.
struct human_corpse : rt::Instance {
    enum Operations { lay_still = 0 };
    int corpse_palette = 0;
    rt::Sprite still;
    int frame = 0;
    human_corpse();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void burst(int t);
};

/// A large human: the same corpse, 15 % bigger.
struct human_corpse_big : human_corpse {
    void on_create() override;
};

/// The remains of a hatched or broken egg, and its foreground piece, laid as stains.
void egg_bg_create(const monster_egg& egg);
