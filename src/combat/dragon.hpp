// The Fire Drake that its egg brings: a small dragon that floats behind the hero, looks at it, and spits a fireball
// at the nearest target on screen once per cool-down.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct wall;

inline const rt::Sprite spr_dragon_side{"spr_dragon_side"};
inline const rt::Sprite spr_dragon_front{"spr_dragon_front"};
inline const rt::Sprite spr_dragon_attack{"spr_dragon_attack"};
inline const rt::Sprite spr_dragon_fireball{"spr_dragon_fireball"};
inline const rt::Sound snd_dragon_attack{"snd_dragon_attack"};
inline const rt::Sound snd_dragon_breath{"snd_dragon_breath"};

struct dragon : rt::Instance {
    enum State { follow = 0, turn_around = 1, attack = 2 };
    int state = follow;
    int frame = 0;
    int idle_speed = 6;
    int turn_rate = 4;
    int x_shift = 9, y_shift = 22;
    rt::Ref<> my_parent;
    double x_buffer = 0, y_buffer = 0;
    double float_x = 0, float_y = 0;
    int attack_cd_max = 120, attack_cd = 120;
    bool attacking = false;
    int attack_speed = 5;
    double attack_range = 150;
    double attack_dir = 0;
    rt::Layer fireball_layer;

    dragon();
    void on_create() override;
    void on_step() override;

    double facing() const { return xscale < 0 ? -1 : 1; }
    /// The nearest breakable worth a shot, or none.
    breakable* find_target() const;
    void follow_step(const rt::Instance& hero);
    void turn_step();
    void attack_step(const rt::Instance& hero);
};

struct dragon_fireball : rt::Instance {
    double damage = 2;
    int status = breakable::fire;
    double my_speed = 4;
    double my_direction = 0;
    int ethereal_timer = 18;
    bool ethereal = true;
    bool explode = false;
    int explode_timer = 200;
    int frame = 0;
    double float_x = 0, float_y = 0;
    rt::PartEmitter se1;

    dragon_fireball();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    void touch_breakable(breakable& b);
    void touch_wall(wall& w);
    static void setup(rt::ClassSetup& c);
};
