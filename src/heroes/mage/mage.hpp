// The mages: the sorceress and the warlock share one body of rules, written here once. A mana pool pays for
// everything; Attack either throws an automatic shock strike at an enemy right in front or charges the hero's
// spell; Evade is a blink through walls; Jump held while falling levitates; the hit points are Force Shield
// layers that Utility buys back with Wrath charge. Each hero fills in its own spell, Retribution and looks.
#pragma once
#include "combat/player_playable.hpp"
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"

#include <string>

struct breakable;

/// The mage's body animations, found by the hero's sprite prefix.
struct mage_poses {
    rt::Sprite stand, stand_up, stand_down, float_, jump, tp, tp_se1, shield, move;
    rt::Sprite melee, melee_up, melee_down;
    rt::Sprite charge, charge_move, charge_up, charge_down;
    rt::Sprite attack1, attack2, attack_up1, attack_up2, attack_down1, attack_down2;
    void find(const std::string& prefix, const std::string& charge_move_name);
};

/// What differs between the two mages only in value: one row each.
struct mage_kind {
    rt::Class blink_se, jump_se, move_se, decoy, familiar;
    rt::Ink levitate_tint = tint::shader_magenta;
    int melee_windup = 3;    // frames of the strike's wind-up
    double melee_reach = 48; // reach of the direct strike from the point 12 px ahead
    bool grounded_in_tp = true;
    // The hero's own voice for the shared mechanics.
    rt::Sound snd_tp, snd_levitate, snd_shield_charge, snd_shield, snd_charge, snd_release;
};

struct mage : player_playable {
    enum Timers { retribution_again = 2 };

    // ---- Mana
    double mana_max = 1000, mana = 1000;
    double mana_regen_max = 6, mana_regen = 6;
    bool levitate = false;
    double levitate_manacost = 5;
    // ---- The spell and the strike
    double spell_manacost = 200, spell_charge_manacost = 90;
    int spell_level = 0, spell_cd = 12;
    double melee_manacost = 420;
    bool attack_pattern = true;
    rt::Ref<breakable> attack_melee_target;
    double attack_melee_damage = 3;
    int melee_speed1 = 7, melee_speed2 = 5;
    // ---- The blink
    double evade_manacost = 280;
    int evade_step = 8, evade_step_number = 10, evade_shorten = 0;
    // ---- Force Shield
    double shield_manacost = 100;
    int sheild_recharge_time = 120, sheild_recharge_block = 96, shield_timer = 0;

    mage_poses poses;
    mage_kind kind;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_timer(int n) override;
    void on_room_start() override;
    void on_destroy() override;
    void on_user(int n) override;

    // ---- The mage step's parts (mage_step.cpp, mage_blink.cpp, mage_shield.cpp, mage_attacks.cpp).
    void levitation_decide();
    void levitation_effect();
    void teleport();
    void teleport_land_search();
    void force_shield();
    void mana_regeneration();
    void melee_scan();
    void melee_strike();
    void cast();
    void spend(double amount)
    {
        mana -= amount;
        mana_regen = 0;
    }
    rt::Instance* make_effect(rt::Class c, double px, double py, double side);

    bool can_pay_evade() const override { return mana >= evade_manacost; }
    hero_gauges gauges() const override
    {
        hero_gauges g;
        g.mana = mana;
        g.mana_max = mana_max;
        g.retribution_charges = retribution_charges();
        return g;
    }
    /// Strikes left of the running Retribution: the HUD's pips.
    virtual int retribution_charges() const { return 0; }
    void jump_puff() override;

    // ---- What each mage says for itself.
    /// The idle animation, once `idle_timer` reaches `idle_start`.
    virtual void idle_animation() {}
    /// The Retribution start sequence, every step while `ult_start`.
    virtual void retribution_start() {}
    /// Timer 2 after a room change: brings the running Retribution into the new room.
    virtual void retribution_driver() {}
    /// Makes sure the spell object exists while the hero charges or releases.
    virtual void ensure_spell() {}
    /// The charge is full: the spell object's charge is 1 + `spell_level`.
    virtual void spell_full_charge() {}
    /// The release: the spell object takes its aim and the hero lets go of it.
    virtual void release_spell() {}
    /// The sparks and particles of the strike at (sx, sy) along the strike row.
    virtual void melee_sparks(double, double, double) {}
    /// One trail piece of the blink's travel.
    virtual void teleport_trail() {}
    /// The hero's fields of the reset.
    virtual void reset_own() {}

    void respawn_reset_mage();
};

/// The image speed that plays a sprite at `frames` frames per step, whatever its own rate.
double per_step(rt::Sprite s, double frames);

namespace mage_screen {
/// Whether a point lies strictly inside the view grown by `margin` px on every side.
bool on_screen(double px, double py, double margin = 0);
/// Whether the origin of any breakable lies within the view grown by `margin`, edges included.
bool objects_on_screen(double margin);
} // namespace mage_screen
