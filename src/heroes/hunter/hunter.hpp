// The hunter, a veteran gunner: an eight-round rifle, a lobbed grenade for his Wrath attack, and for
// Retribution a machine gun of 18 rounds that lays a line of hit boxes every 8 steps while Attack is held.
#pragma once
#include "heroes/gunner/gunner.hpp"

struct hunter : gunner {
    int mgun_bullets = 0, mgun_bullets_max = 18;

    hunter();
    void on_create() override;
    void on_user(int n) override;

    const GunnerPoses& rifle_poses() const override;
    const GunnerPoses& ult_poses() const override;
    rt::Sprite roll_sprite() const override;
    rt::Sprite reload_sprite() const override;
    rt::Sprite walk_reload_sprite() const override;
    void idle_animation() override;
    void retribution_start() override;
    void retribution_end() override;
    void retribution_attack() override;
    void charged_shot() override;
    void reload_done() override;
    void refill_retribution() override { mgun_bullets = std::min(mgun_bullets + 7, mgun_bullets_max); }
    hero_gauges gauges() const override
    {
        hero_gauges g = gunner::gauges();
        g.retribution_shots = mgun_bullets;
        return g;
    }
};

inline const rt::Sound snd_mgun_shot{"snd_mgun_shot"};
inline const rt::Sound snd_dynamite_explosion{"snd_dynamite_explosion"};
