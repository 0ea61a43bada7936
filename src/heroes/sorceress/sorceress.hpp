// The sorceress, hero 4: a mage whose spell is a lightning bolt in four charge levels, whose big attack is a chain
// lightning that leaps from enemy to enemy, and whose Retribution is a thunderstorm over the screen.
#pragma once
#include "heroes/mage/mage.hpp"

struct sorceress : mage {
    rt::Ref<> lightning_bolt; // her bolt or chain lightning while charged or waiting
    int thundercloud = 0, thundercloud_max = 15;
    double ult_damage = 2.5;

    sorceress();
    void on_create() override;
    void idle_animation() override;
    void retribution_start() override;
    void retribution_driver() override;
    void ensure_spell() override;
    void spell_full_charge() override;
    void release_spell() override;
    void melee_sparks(double sx, double sy, double row) override;
    void teleport_trail() override;
    int retribution_charges() const override { return thundercloud; }
    void reset_own() override;
    void refill_retribution() override { thundercloud += 6; }
};

/// Her idle toy: a falling-block puzzle she plays while the hero waits; it goes the moment she is disturbed.
struct sorc_tetris : rt::Instance {
    sorc_tetris();
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};
