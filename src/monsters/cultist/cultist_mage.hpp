// The cultist mage: a slow, red-robed caster that worships like its brothers and, every 400 steps, raises up to
// three columns of fire one after another on the floor under the hero.
#pragma once
#include "monsters/cultist/cultist.hpp"

inline const rt::Sound snd_cultist_mage_cast{"snd_cultist_mage_cast"};
inline const rt::Sound snd_fire_burst{"snd_fire_burst"};

struct cultist_mage : cultist {
    int attack_cycles = 3, attack_cycles_max = 3; // columns per cast

    cultist_mage();
    void on_create() override;
    void count() override;
    const cultist_traits& traits() const override;
    void decide() override;
    void attack() override;

    /// The floor under the hero for the next column: his own floor when he stands on solid ground, else the
    /// first wall within six rows below his feet. False when there is none (a hero over a pit).
    bool seek_floor_under_hero();
};

struct cultist_mage_appear0 : monster_appear {};

/// A column of fire rising from the floor: it thickens as it rises, then burns as a hazard for 60 steps and
/// dies down harmlessly. It is not tied to its mage.
struct cultist_mage_firewall : rt::Instance {
    bool starting = true;
    int frame = 0;
    int frame_speed_1 = 12, frame_speed_2 = 4, frame_speed = 12;
    rt::Ref<> hazard;
    int cycle = 0, cycles = 4;
    rt::PartEmitter emitter;

    cultist_mage_firewall();
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_clean_up() override;
};
