// The parent of the two beast heroes, the reptile and the werewolf. It holds the beast body: the step in its
// fixed order, the dash, the alternating claw swings, the Wrath swing, the pounce with its maul, and the teeth
// and blood gauges. A kind gives its values, its poses, its swing and dash objects and its Retribution.
#pragma once
#include "combat/player_playable.hpp"
#include "core/artifact_ids.hpp"
#include "runtime/asset.hpp"
#include "runtime/world.hpp"

struct beast_aim;
struct breakable;
struct monster;

inline const rt::Sound snd_beast_attack{"snd_beast_attack"};
inline const rt::Sound snd_beast_charged{"snd_beast_charged"};
inline const rt::Sound snd_beast_charge{"snd_beast_charge"};
inline const rt::Sound snd_beast_ult_start{"snd_beast_ult_start"};

/// The poses of one beast in one look.
struct beast_looks {
    rt::Sprite stand, stand_up, stand_down, jump, jump_up, jump_down, walk, dash, attack, jump_attack, charge,
        charge_dash, charge_attack, charge_release;
    /// Walking with the aim up or down, for a look that has such poses (the walk otherwise).
    rt::Sprite walk_up, walk_down;
    rt::Sprite walk_by_stance(bool up, bool down) const
    {
        if (up && walk_up) return walk_up;
        if (down && walk_down) return walk_down;
        return walk;
    }
};

struct beast_hero : player_playable {
    // ---- The pounce and the gauges
    int tooth = 600;
    double teeth = 3600;
    double tooth_up = 6;
    double beast_blood = 0, beast_blood_max = 128;
    /// What the HUD shows: the hearts, the blood that heals, the teeth and the Retribution's fuel.
    hero_gauges gauges() const override
    {
        hero_gauges g;
        g.hp_max = hp_max;
        g.beast_blood = beast_blood, g.beast_blood_max = beast_blood_max;
        g.teeth = teeth, g.tooth = tooth;
        retribution_fuel(g.ult_fuel, g.ult_fuel_max);
        return g;
    }
    virtual void retribution_fuel(double& fuel, double& fuel_max) const { fuel = 0, fuel_max = 1; }
    int charge_damage_speed = 10;
    int uncharge_time = 15;
    rt::Ref<beast_aim> destination;
    bool charging = false, charged = false, charging_monster = false;
    rt::Ref<> charging_target;
    double charging_x = 0, charging_y = 0, charging_distance = 0;

    // ---- The dash and the swings
    int evade_step = 5, evade_step_number = 16, evade_extend = 0;
    bool attack_even = false;
    int attack_cd = 28;

    static constexpr double full_teeth = 3600;

    void on_create() override;
    void on_step() override;
    void on_draw() override { draw_player(); }
    void on_user(int n) override;
    void touch_breakable(breakable& b);
    static void setup(rt::ClassSetup& c);
    void respawn_reset_beast();

    // ---- Shared with the combat rules
    double chain_limit() const override { return -attack_cd / 4.0; }
    void add_blood(double amount) override { beast_blood += amount; }
    void drop_on_hit() override;
    void beast_melee_landed(breakable& target) override;

    // ---- What each beast says for itself
    virtual const beast_looks& looks() const;
    /// Item 1: the idle animation, c steps into the idle.
    virtual void idle_pose(int) {}
    /// Item 4: the Retribution start.
    virtual void ult_start_block() {}
    /// Item 13: the reptile's Utility leap.
    virtual void leap_start() {}
    /// Item 14 during Retribution: the reptile breathes fire instead of swinging. True when it ran.
    virtual bool breath_branch() { return false; }
    /// During Retribution a readied Wrath attack goes off at once (the reptile).
    virtual bool wrath_goes_off() const { return false; }
    virtual void make_swing() {}
    virtual void make_dash_se() {}
    /// The hit-stop marker of this kind exists.
    virtual bool hit_stop() const { return false; }
    /// The werewolf keeps a cut dash's extension until the dash ends.
    virtual bool extend_cleared_at_launch() const { return true; }
    /// Retribution costs of a dash launch and of a swing.
    virtual void dash_launched() {}
    virtual void swung() {}
    /// The kind's own part of `respawn_reset`: its Retribution ammunition.
    virtual void reset_kind() {}
    /// A maul tick that took new hit points: what it costs the kind's Retribution.
    virtual void maul_tick_paid() {}
    /// The end of a pounce's release hop (the reptile may end its Retribution).
    virtual void pounce_over() {}
    /// The walking pose, with the counter's growth this step.
    virtual void walk_pose();
    /// The end of the step with the gauges done (the reptile holds its teeth full in Retribution).
    virtual void upkeep_done() {}

    // ---- The beast body (beast_step.cpp, beast_dash.cpp, beast_attack.cpp, beast_pounce.cpp)
    void stand_animation();
    void aiming_poses();
    void airborne_pose();
    void dash();
    void attack_direction();
    void attack_start();
    void attack_branch();
    void swing();
    void swing_cool_down();
    void walking_pose();
    void blood_to_hearts();
    void teeth_regeneration();

    void charge_gate();
    bool may_pounce() const;
    void beast_charged_release(rt::Sprite leap);
    void pounce_block();
    void flight();
    void grab(monster& m);
    void maul();
    void end_pounce();
    /// Readies a Wrath attack with the Utility key while holding Attack.
    void ready_wrath();
};

namespace combat {
enum BeastArtifact {
    quick_charge_a = art::bead_of_focus,
    quick_charge_b = art::bead_of_concentration,
    full_lives = art::vial_of_blood,
    rich_kills = art::crimson_talon,
    stout_heart = art::frozen_vessel,
    quick_maul = art::thorned_ring,
    wrath_on_kill = art::bloody_idol,
    quick_teeth = art::night_howlers,
    second_dash = art::raven_feather,
    tough_hide = art::frozen_jar,
    deep_veins = art::ewer_of_frost,
    blood_wrath = art::burning_heart,
    last_breath = art::hungering_blade,
    fire_claws = art::demon_skull,
    long_claws = art::jackknife,
};
}
