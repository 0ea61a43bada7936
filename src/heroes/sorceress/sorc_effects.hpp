// The sorceress's sparks, flashes and bursts, her decoy and familiar, and her thunder.
#pragma once
#include "heroes/mage/mage_effects.hpp"

/// The impact of a bolt, a chain hop or a storm strike: one burst of sparks.
struct sorc_lightning_hit : rt::Instance {
    rt::PartEmitter se;
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_clean_up() override;
};

/// An electric spark that crackles, hides a moment and sometimes crackles again.
struct sorc_lightning_se : rt::Instance {
    enum Timers { start = 0, again = 1, replay = 2 };
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};

/// The explosion of a charge-4 bolt or a decoy.
struct sorc_attack_hit_se : mage_effect_once {
    sorc_attack_hit_se();
    void on_create() override;
    void on_timer(int n) override;
};

struct sorc_blink_se : mage_effect_once {
    sorc_blink_se();
    void on_create() override;
};
struct sorc_jump_se : mage_effect_once {
    sorc_jump_se();
    void on_create() override;
};
struct sorc_move_se : mage_effect_once {
    sorc_move_se();
};
/// A piece of a bolt's trail.
struct sorc_attack_se : mage_effect_once {
    sorc_attack_se();
};

struct sorc_decoy : mage_decoy {
    sorc_decoy();
    void on_create() override;
};
struct sorc_familiar : mage_familiar {
    sorc_familiar();
};

/// One of her two thunderclaps at a random pitch.
void sorc_cloud_sound();
/// A spark at (px, py) in front of `depth`.
void sorc_spark_at(double px, double py, double depth);
