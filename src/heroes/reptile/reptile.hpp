// The reptile: a salamander that fights with claw swings, a long dash and the pounce, heals only through blood,
// and in its Retribution breathes fire and leaps at once with the Utility key.
#pragma once
#include "combat/hitboxes.hpp"
#include "combat/melee_confirm.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/beast_swing.hpp"

struct reptile_flamethrower;

inline const rt::Sound snd_beast_flamethrower{"snd_beast_flamethrower"};

struct reptile : beast_hero {
    double ult_fire = 0, ult_fire_max = 750, ult_fire_usage = 3;
    rt::Ref<reptile_flamethrower> ult_flamethrower;
    int ult_attack_cd = 3;

    reptile();
    void on_create() override;

    const beast_looks& looks() const override;
    void idle_pose(int c) override;
    void ult_start_block() override;
    void leap_start() override;
    bool breath_branch() override;
    bool wrath_goes_off() const override { return true; }
    void make_swing() override;
    void make_dash_se() override;
    bool hit_stop() const override { return rt::exists<reptile_melee_confirm>(); }
    void pounce_over() override { reptile_ult_end(); }
    void maul_tick_paid() override { ult_fire = ult_on ? std::max(0.0, ult_fire - 6 * ult_fire_usage) : ult_fire; }
    void upkeep_done() override
    {
        if (ult_on) teeth = full_teeth;
    }
    void reset_kind() override;
    void drop_on_hit() override;
    void refill_retribution() override { ult_fire = std::min(ult_fire + 270, ult_fire_max); }
    void retribution_fuel(double& fuel, double& fuel_max) const override { fuel = ult_fire, fuel_max = ult_fire_max; }

    /// Ends the Retribution once the fuel is used up: a burst of embers and a short freeze.
    void reptile_ult_end();
};

struct reptile_swing : beast_swing {
    const swing_row& row() const override;
    rt::Instance* make_hitbox() override;
};

/// The dash's hit area: hurts what the dash passes, once per contact, and follows the hero sideways.
struct reptile_dash_se : melee_hitbox {
    int frame = 0;
    reptile_dash_se();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
