// The warlock, hero 6: a mage whose spell throws homing fire spirits (charge 1 to 3), a slow fire wave that
// passes through monsters (charge 4) or a fan of spirits that fly through walls (charge 5 and 6), and whose
// Retribution is a spectre that fights on its own.
#pragma once
#include "heroes/mage/mage.hpp"

struct warlock : mage {
    rt::Ref<> projectile; // the charge indicator of the cast under way
    int projectile_x_shift = 6;
    int ghost_attacks = 0, ghost_attacks_max = 24;

    warlock();
    void on_create() override;
    void idle_animation() override;
    void retribution_start() override;
    void retribution_driver() override;
    void ensure_spell() override;
    void release_spell() override;
    void melee_sparks(double sx, double sy, double row) override;
    void teleport_trail() override;
    int retribution_charges() const override { return ghost_attacks; }
    void reset_own() override { ghost_attacks = 0; }
    void refill_retribution() override { ghost_attacks += 9; }
};
