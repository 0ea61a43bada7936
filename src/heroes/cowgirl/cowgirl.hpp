// The cowgirl, a ranger: a six-round rifle reloaded whole, a supercharged blast for her Wrath attack, and for
// Retribution two revolvers of 12 rounds: bullets along the aim, or, with Utility held, a crosshair that locks
// on the nearest breakable on screen and an aimed shot that strikes it wherever it stands.
#pragma once
#include "heroes/gunner/gunner.hpp"

struct breakable;

/// Her sprites for one skin (entry 102 of the progress table).
struct CowgirlSkin {
    GunnerPoses rifle, colt;
    rt::Sprite sprite_attack_ult, sprite_roll, sprite_reload, sprite_walk_reload, sprite_ult_start, sprite_ult_end;
    rt::Sprite sprite_idle[5];
};

struct cowgirl : gunner {
    int colt_bullets = 0, colt_bullets_max = 12;
    int ult_normal_shot_cd = 20, ult_stance_shot_cd = 20;
    bool ult_stance_shot = false;
    rt::Ref<breakable> ult_target;
    double ult_damage = 3.5;

    cowgirl();
    void on_create() override;
    void on_user(int n) override;

    const CowgirlSkin& skin() const;
    const GunnerPoses& rifle_poses() const override { return skin().rifle; }
    const GunnerPoses& ult_poses() const override { return skin().colt; }
    rt::Sprite roll_sprite() const override { return skin().sprite_roll; }
    rt::Sprite reload_sprite() const override { return skin().sprite_reload; }
    rt::Sprite walk_reload_sprite() const override { return skin().sprite_walk_reload; }
    void idle_animation() override;
    void retribution_start() override;
    void retribution_end() override;
    void retribution_attack() override;
    void charged_shot() override;
    void reload_done() override;
    void reload_start_sound() override;
    bool walk_while_attacking() const override { return false; }
    void after_roll() override;
    void before_empower() override { crosshair_search(); }
    void refill_retribution() override { colt_bullets = std::min(colt_bullets + 5, colt_bullets_max); }
    hero_gauges gauges() const override
    {
        hero_gauges g = gunner::gauges();
        g.retribution_shots = colt_bullets;
        return g;
    }

    /// Between items 15 and 16: with Utility held under Retribution, lock on the nearest breakable on screen.
    void crosshair_search();
    void aimed_shot();
    void revolver_shot();
    /// The aimed pose of a sector (1 to 11) of the aimed shot: frame, facing and muzzle.
    void sector_pose(int sector);
};

inline const rt::Sound snd_ult_shot{"snd_ult_shot"};
