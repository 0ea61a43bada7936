// The wyrm: a scaly serpent that lies coiled behind its armoured back and tail and, at each attack, rolls itself
// into a ball and launches at the hero, flat along the floor or in a high hop. The ball bounces off walls,
// floors and ceilings, loses speed, hurts on touch and uncoils where it comes to rest.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "monsters/beast/armour_plate.hpp"
#include "runtime/audio/audio.hpp"

inline const rt::Sound snd_enemy_chain{"snd_enemy_chain"};
inline const rt::Sound snd_enemy_slide_start{"snd_enemy_slide_start"};
inline const rt::Sound snd_enemy_slide{"snd_enemy_slide"};
inline const rt::Sound snd_bark_short{"snd_bark_short"};

struct wyrm_armor;

struct wyrm : monster {
    enum State { coiled = 0, turning = monster::turning, rolling_up = 3, uncoiling = 4, rolling = attacking };

    int roll_time = 150;
    rt::Voice slide_sound;
    rt::Ref<wyrm_armor> armor1, armor2;
    rt::PartEmitter se1;

    wyrm();
    void on_create() override;
    void on_clean_up() override;
    void count() override;
    void act() override;

    void lie_coiled();
    void roll_up();
    void roll();
    void uncoil();
    /// Off a wall ahead: sparks, up against it, and back the other way.
    void rebound_sideways();
    /// Onto a floor or a ceiling: sparks, up against it, and a bounce or a stop.
    void rebound_vertically(rt::Instance* floor_platform);
    void stop_sliding();
    double feet() const { return box().bottom; }
};

/// One of the wyrm's two plates: its armoured back and its raised tail. They exist only while it lies coiled.
struct wyrm_armor : armour_plate {
    void on_step() override;
    void take_damage() override;
};

/// Gives the wyrm its two plates, facing the way it faces.
void wyrm_armor_create(wyrm& w);
/// Takes both plates away; plates already gone are left alone.
void wyrm_armor_destroy(wyrm& w);

/// The marker a wyrm appears from.
struct wyrm_appear0 : monster_appear {
    wyrm_appear0();
};

/// A slain wyrm, uncoiling limp.
struct snake_corpse : human_corpse {
    snake_corpse();
};
