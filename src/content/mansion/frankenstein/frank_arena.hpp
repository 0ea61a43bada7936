// The generator room around the Prototype: the generators whose death is the only thing that brings it down,
// the floor that they charge and that fires lightning up every tile, the ball lightning it throws, the corpse
// that plays its death and opens the way on, its health bar, and the control that runs the fight.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/breakable.hpp"
#include "content/mansion/frankenstein/frankenstein.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_frank_generator{"spr_frank_generator"};
inline const rt::Sprite spr_frank_generator_w{"spr_frank_generator_w"};
inline const rt::Sprite spr_frank_generator_dead{"spr_frank_generator_dead"};
inline const rt::Sprite spr_frank_electric_floor{"spr_frank_electric_floor"};
inline const rt::Sprite spr_frank_floor_lightning{"spr_frank_floor_lightning"};
inline const rt::Sprite spr_frank_ball_lightning{"spr_frank_ball_lightning"};
inline const rt::Sprite spr_frank_ball_explosion{"spr_frank_ball_explosion"};
inline const rt::Sprite spr_frank_corpse{"spr_frank_corpse"};
inline const rt::Sprite spr_frank_death_alt{"spr_frank_death_alt"};
inline const rt::Music msc_action_boss1{"msc_action_boss1"};
inline const rt::Music msc_action_boss5{"msc_action_boss5"};

struct hazard;
struct player_playable;

/// A dynamo that feeds the arena. Every blow takes its damage rounded up and one more; its death shocks the boss.
struct frank_generator : breakable {
    int frame = 0, frame_speed = 5;
    rt::PartEmitter sparks; // in the blood system, over its box less 10 px a side

    frank_generator();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;

private:
    void die();
};

/// The iron floor plates, T tiles wide: `electrify` charges them a level every 30 steps until they fire.
struct frank_electrified_floor : rt::Instance {
    enum Timers { charge = 0, discharge = 1 };
    enum Operations { electrify_op = 0 };
    int floor_frame = 0;
    rt::Sprite floor_sprite = spr_frank_electric_floor;
    int floor_sprite_number = 1;
    int electrify_speed = 30;
    rt::PartEmitter se;

    frank_electrified_floor();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_room_end() override { rt::particle_emitter_destroy(se); }
    void on_clean_up() override { rt::particle_emitter_destroy(se); }
    int tiles() const;
    void electrify() { timers[charge] = electrify_speed; }
};

/// One tile's bolt up from the fired floor: it hurts while it flickers, then dies away.
struct frank_floor_lightning : rt::Instance {
    int frame = 0, frame_speed = 5;
    int cycle = 0, cycles = 1;
    rt::Ref<hazard> hurt;

    frank_floor_lightning();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// A crackling ball that flies diagonally, bounces off every wall, slows, stops and explodes.
struct frank_ball_lightning : breakable {
    enum Timers { halt = 0, crackle = 1, blow_up = 2, contact_lost = 3 };
    int dif_mult = 1;
    double x_speed = 1, y_speed = 1;
    double speed_mult_start = 3, speed_mult = 3;
    int frame = 0, frame_speed = 4;
    int bumps = 0, bumps_max = 11;
    double sparkle_length = 48, sparkle_random = 16;
    int sparkle_time = 12;
    bool explode = false, stopped = false;
    double explosion_size = 4;
    int damage_timer = 0;
    rt::PartEmitter se;

    frank_ball_lightning();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);

private:
    void fly();
    void bounce();
};

/// What the Prototype leaves: the body shaking with current, the smoke and ash, the collapse and, a while after,
/// the open doors (after the enhanced fight first the soul, once).
struct frank_corpse : rt::Instance {
    enum Timers { shake = 0, collapse = 1, settled = 2, soul_watch = 3, doors = 4 };
    int cycle = 0, cycles = 10, cycle_length = 4;
    bool show_armor = true;
    mansion::Tint armor_shader = mansion::Tint::a;
    int corpse_palette = 0;
    rt::PartEmitter se;
    rt::Voice electric;

    frank_corpse();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void end_shaking();
    void open_the_way();
};

/// The fight: the boss lies held until the bar opens; the generators' health sets its phase, every blow on one
/// jolts it, and the floor fires on its timer.
struct frank_control : boss_fight<frankenstein> {
    parts<frank_generator> dynamos;
    int generators = 0;
    double generator_hp_max = 0, generator_hp = 0;
    int floor_timer = 0, floor_timer_max = 600;
    int generator_timer_to_add = 15;
    int boss_phase = 0;

    const boss_fight_settings& settings() const override;
    void on_room_start() override;
    void on_step() override;
};
