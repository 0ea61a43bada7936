// Short-lived objects that show what happens to the hero or act on it: the two hit reactions, the empower aura,
// the outline flashes, the slow motion of a Retribution start, the hero marker of rooms and the knock-back.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct player;

/// The hit of a gunner or a mage: a flash of the screen, a shatter of light, and a damage area.
struct player_hit_shatter : rt::Instance {
    enum Timers { strike = 0, flash_end = 1 };
    rt::PartEmitter se;
    bool flash = true;
    player_hit_shatter();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_animation_end() override { destroy(); }
    void on_clean_up() override;
};

/// The hit of a beast: blood and a flash of the screen, 8 steps.
struct player_beast_hit : rt::Instance {
    enum Timers { end = 0 };
    rt::PartEmitter blood;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// The aura of an empowered hero: lasts while the hero's `empower` is set.
struct player_empower : rt::Instance {
    rt::PartEmitter se;
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_clean_up() override;
};

/// An outline of the hero when the seal of anger refills Retribution.
struct player_glow : rt::Instance {
    enum Timers { end = 0 };
    void on_create() override;
    void on_step() override;
    void on_timer(int) override { destroy(); }
    void on_draw() override;
};

/// The bar-full flash: the hero blinks yellow, sparks rise about him.
struct player_ult_charged : rt::Instance {
    enum Timers { blink = 0 };
    rt::PartEmitter se;
    bool outline = true;
    int life = 0;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void follow(const player& hero);
};

/// The slow motion of a Retribution start: monsters and blood run at a quarter of the speed under a darkened
/// screen, until 13 steps after the start animation ends.
struct ult_pause : rt::Instance {
    int counter = 0, end_counter = 0;
    double hero_depth = 0;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// Where a room puts the hero: makes him (and his HUD) when none exists, else moves him here.
struct player_position : rt::Instance {
    player_position();
    void on_create() override;
};

/// Knock-back carried over several steps: each step adds its pushes to the hero's moves and shrinks them.
struct player_push : rt::Instance {
    double x_push = 0, y_push = 0;
    rt::Ref<player> character;
    void on_step() override;
    void on_draw() override {}
};
