// The necromancer: a hovering grave-caller of the graveyards and mountains. It drifts above the hero, always
// facing him, and raises walking corpses from the floor beside him or sends flying skulls at him. Each hit
// makes it dash away; brought low, it drops to the floor, lies there mending itself, and rises again.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <array>

inline const rt::Sound snd_monster_voice_1{"snd_monster_voice_1"};
inline const rt::Sound snd_monster_voice_2{"snd_monster_voice_2"};

struct necromancer : monster {
    enum State { hovering = 0, lying = 2, rising = 3, falling = 4, casting = attacking };
    enum Summon { walker = 1, flyer = 2 };
    enum View { front = 0, three_quarter = 1 };

    double hp_threshold = 2;
    int attack_summon = walker;
    double attack_x = 0, attack_y = 0;
    int attack_speed = 4;
    int heal_timer = 160;
    double accel_cd = 80, accel_cd_max = 80;
    double x_dir = 1;
    double y_speed_max = 2;
    int y_float_cd = 0;
    rt::Class summon1, summon2;
    std::array<std::array<rt::Sprite, 2>, 6> looks;

    necromancer();
    void on_create() override;
    void count() override;
    void act() override;

private:
    /// The drift shared by hovering and casting; false when a hit brought it down.
    bool hover();
    void summon_check();
    void cast();
    void fall();
    void lie();
    void rise();
    double feet() const { return box().bottom; }
    bool on_floor() const;
};

struct necromancer_appear0 : monster_appear {};
