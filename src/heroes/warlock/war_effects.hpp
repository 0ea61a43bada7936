// The warlock's flashes and blasts, his decoy and familiar.
#pragma once
#include "heroes/mage/mage_effects.hpp"

/// The blast of his decoy: a burst of fire.
struct war_attack_hit_se : mage_effect_once {
    war_attack_hit_se();
    void on_create() override;
    void on_timer(int n) override;
};
struct war_blink_se : mage_effect_once {
    war_blink_se();
};
struct war_jump_se : mage_effect_once {
    war_jump_se();
};
struct war_move_se : mage_effect_once {
    war_move_se();
};
struct war_decoy : mage_decoy {
    war_decoy();
    void on_create() override;
};
struct war_familiar : mage_familiar {
    war_familiar();
};
