// What the mages leave about them: the exploding decoy of a blink, the familiar that floats behind the hero, and
// the flashes of a Force Shield layer.
#pragma once
#include "combat/player.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct hazard;
struct breakable;
struct monster;

/// A copy of the mage left where a blink began. Monsters take it for the hero; it bursts after three seconds,
/// after a short contact with enemies, or at once when a monster's blow lands on it.
struct mage_decoy : player {
    enum Timers { bob = 1, fuse_out = 2, fuse_reset = 3 };
    bool image_wiggle = false;
    int fuse = 0, fuse_lenght = 15;
    bool exploded = false;
    rt::Class explosion;
    rt::Sound sound;
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override {}
    void on_draw() override { draw_self(); }
    void touch_hazard(hazard&) { explode(); }
    void touch_breakable(breakable&);
    void touch_monster(monster&);
    static void setup(rt::ClassSetup& c);
    void explode();
};

/// The small spirit that floats behind the mage and shows whether a blink or a strike is ready.
struct mage_familiar : rt::Instance {
    rt::Sprite state1, state2, state3;
    rt::Ref<player> parent;
    double x_shift = 18, y_shift = 8, y_static = 0;
    double y_shift_delta = 0, y_shift_delta_max = 2, y_shift_delta_plus = 0.1;
    double x_buffer = 0, y_buffer = 0;
    void on_create() override;
    void on_step() override;
};

/// A shield layer gained: a chime and a shower of sparks about the hero.
struct mage_shieldup : rt::Instance {
    rt::PartEmitter se;
    rt::Sound sound;
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_clean_up() override;
};

/// The second layer put on by a health pickup: a bubble about the hero for one play of its animation.
struct mage_double_shield : rt::Instance {
    mage_double_shield();
    void on_step() override;
    void on_animation_end() override { destroy(); }
};

/// The mage's one-shot effect pictures: played once, then gone.
struct mage_effect_once : rt::Instance {
    void on_animation_end() override { destroy(); }
};
