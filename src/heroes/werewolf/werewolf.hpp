// The werewolf: the reptile's body with quicker swings and a slower bite, a long thin Wrath slash, and a
// Retribution that sends spirit wolves after what it has clawed.
#pragma once
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/beast_swing.hpp"
#include "heroes/beast/ww_melee_confirm.hpp"
#include "heroes/reptile/reptile.hpp"

struct werewolf : beast_hero {
    double ult_bites = 0, ult_bites_max = 300;

    werewolf();
    void on_create() override;
    void on_room_start() override;

    const beast_looks& looks() const override;
    void idle_pose(int c) override;
    void ult_start_block() override;
    void make_swing() override;
    void make_dash_se() override;
    bool hit_stop() const override { return rt::exists<ww_melee_confirm>(); }
    bool extend_cleared_at_launch() const override { return false; }
    void dash_launched() override
    {
        if (ult_on) ult_bites -= 1;
    }
    void swung() override
    {
        if (ult_on) ult_bites -= 1;
    }
    void maul_tick_paid() override;
    void walk_pose() override;
    void reset_kind() override { ult_bites = 0; }
    void refill_retribution() override { ult_bites = std::min(ult_bites + 100, ult_bites_max); }
    void retribution_fuel(double& fuel, double& fuel_max) const override { fuel = ult_bites, fuel_max = ult_bites_max; }
    void beast_melee_landed(breakable& target) override;
    /// A bite or a maul tick spent the budget: the Retribution ends.
    void spend_bites(double n);
};

struct ww_swing : beast_swing {
    const swing_row& row() const override;
    rt::Instance* make_hitbox() override;
};

struct ww_dash_se : reptile_dash_se {
    void on_create() override;
};
