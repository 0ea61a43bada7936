// The ram: a horned beast that stands, winds up and charges along its floor behind an iron plate carried before
// its head. The plate throws back a hero it meets and bonks the ram against walls; a ram that overshoots the hero
// or nears a ledge skids round and charges back, up to three times.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "monsters/beast/armour_plate.hpp"

inline const rt::Sound snd_ram_charge{"snd_ram_charge"};
inline const rt::Sound snd_bonk_1{"snd_bonk_1"};
inline const rt::Sound snd_big_impact1{"snd_big_impact1"};

struct ram_armor;

struct ram : monster {
    enum State {
        standing = 0,
        charging = moving_state,
        turning = monster::turning,
        hopping_up = moving_up,
        hopping_down = moving_down,
        winding_up = attacking,
        dazed = 6,
        drift_turn = first_own_state
    };

    double x_speed_max = 3;
    double x_speed_delta = 0.25;
    int jump_steps = 2;
    int drift_cd = 0, drift_cd_max = 30;
    int drifts = 0, drifts_max = 3;
    int idle_speed = 20;
    bool side_switch = false;
    double armor_x_max = 12;
    double armor_x = 0;
    rt::Ref<ram_armor> armor1;

    ram();
    void on_create() override;
    void count() override;
    void act() override;
    bool charge_starting() const override;

    void stand();
    void hop();
    void wind_up();
    void charge();
    void skid_round();
    void reel();
    /// The plate met the hero: it is thrown, and the ram stops where it is.
    void rammed_hero(rt::Instance& hero);
    /// The plate met a wall: a bonk that costs a hit point.
    void bonk();
    double feet() const { return box().bottom; }
};

/// The ram's iron plate. It hurts only while the ram charges or skids round.
struct ram_armor : armour_plate {
    ram_armor() { visible = true; }
    void on_step() override;
    void take_damage() override;
};

/// The marker a ram appears from.
struct ram_appear0 : monster_appear {
    ram_appear0();
};

/// A slain ram: it sinks to its knees and rolls over.
struct ram_corpse : human_corpse {
    ram_corpse();
};
