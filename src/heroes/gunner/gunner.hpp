// The gunners' parent: a rifle with a small magazine that reloads itself, a tap for a shot, a hold for a broad
// charged blast on a long cool-down, a rifle-butt strike at close range, and a Wrath attack stored into a held
// charge. The hunter and the cowgirl say only what is their own: values, poses, idles, Retribution weapon.
#pragma once
#include "combat/player_playable.hpp"
#include "core/artifact_ids.hpp"
#include "runtime/asset.hpp"

struct breakable;

/// The poses of one weapon (the rifle, or the Retribution weapon).
struct GunnerPoses {
    rt::Sprite stand, stand_up, stand_down, jump, walk, melee, melee_up, melee_down, attack;
};

struct gunner : player_playable {
    static inline const GunnerPoses no_poses{};
    // ---- The weapon model (values by hero, set in each hero's creation)
    int rifle_bullets_max = 8, rifle_bullets = 8;
    int attack_charge_cd_max = 220, attack_charge_cd = 220;
    /// What the HUD shows of the weapon: the rifle's rounds and the charge's cool-down.
    hero_gauges gauges() const override
    {
        hero_gauges g;
        g.rifle_bullets = rifle_bullets;
        g.attack_charge_cd = attack_charge_cd;
        g.attack_charge_cd_max = attack_charge_cd_max;
        return g;
    }
    int normal_shot_cd = 15, charged_shot_cd = 25;
    int melee_speed1 = 8, melee_speed2 = 5;
    int reloading_speed_mult = 8, reload_timer_start = 720;
    int reloading_speed = 16, reload_timer = 0;
    rt::Ref<breakable> attack_melee_target;
    double shot_x = 0, shot_y = 0;

    void on_step() override;
    void on_draw() override { draw_player(); }
    void on_user(int n) override;

    /// Fields every gunner sets alike, after the parent's creation and the hero's own values.
    void gunner_create();
    /// The gunner half of `respawn_reset`, run after the parent's.
    void gunner_reset();

    // ---- The gunner's items of the hero step (gunner_step.cpp, gunner_rifle.cpp, gunner_reload.cpp)
    void hunters_melee_check();
    void hunters_reload_check();
    void rifle_attack();
    void melee_strike();
    void reload();
    /// The poses of the weapon in hand: the Retribution weapon while it is on.
    const GunnerPoses& poses() const { return ult_on ? ult_poses() : rifle_poses(); }
    /// Rifle muzzle for an aim code, from the hero's origin.
    void rifle_muzzle(int aim);

    // ---- What differs by gunner (the parent is never placed; its defaults show nothing)
    virtual const GunnerPoses& rifle_poses() const { return no_poses; }
    virtual const GunnerPoses& ult_poses() const { return no_poses; }
    virtual rt::Sprite roll_sprite() const { return {}; }
    virtual rt::Sprite reload_sprite() const { return {}; }
    virtual rt::Sprite walk_reload_sprite() const { return {}; }
    /// Item 2: the idle animation, once `idle_timer` has reached `idle_start`.
    virtual void idle_animation() {}
    /// Item 9: the Retribution start and end.
    virtual void retribution_start() {}
    /// What every gunner's retribution_start does, with its own pose, second weapon and cock of the revolver.
    void start_retribution(rt::Sprite pose, int sound_frame, int& ammunition, int ammunition_max);
    virtual void retribution_end() {}
    /// Item 17 while Retribution is on and no Wrath attack is held: the Retribution weapon.
    virtual void retribution_attack() {}
    /// The charged shot itself, once the charge is released: its object, sound and gauge.
    virtual void charged_shot() {}
    /// The reload animation has run to its end.
    virtual void reload_done() {}
    /// The cowgirl's walking pose waits while she attacks.
    virtual bool walk_while_attacking() const { return true; }
    /// Between items 14 and 15 (the cowgirl's crosshair search) and between 15 and 16.
    virtual void after_roll() {}
    virtual void before_empower() {}
    /// The sound played when a reload begins its animation, if any.
    virtual void reload_start_sound() {}

    void roll_reload() override;
    std::string_view pose_kind() const override { return cls().name(); }
};

// Sounds the whole family shares.
inline const rt::Sound snd_shotgun_shot{"snd_shotgun_shot"};
inline const rt::Sound snd_empty_shot{"snd_empty_shot"};
inline const rt::Sound snd_charged_shot{"snd_charged_shot"};
inline const rt::Sound snd_charge_max{"snd_charge_max"};
inline const rt::Sound snd_reload_start{"snd_reload_start"};
inline const rt::Sound snd_reload_end{"snd_reload_end"};
inline const rt::Sound snd_ult_revolver{"snd_ult_revolver"};

namespace gunners {
/// An artifact as a 0-or-1 multiplier.
int a(art::Id id);
/// The sign of an aim code or number, +1 for 0.
inline int sign(double v) { return v < 0 ? -1 : 1; }
/// True when a key or pad button of the binding went down, up, or is held in this step.
bool utility_pressed();
bool utility_released();
bool utility_held();
} // namespace gunners
