// The death knight: the graveyard's heavy armoured foe. It stands as a statue until a level wakes it, then
// lurches toward the hero, swings its great sword in a long wind-up that sends a burning wave along the
// ground, and now and then plants its shield and burns where it stands, its front immune, spraying homing
// spirits. Two armour pieces that follow its animation guard its front: blows there only throw sparks.
#pragma once
#include "combat/monster.hpp"
#include "monsters/beast/armour_plate.hpp"
#include "monsters/bone/bone_appear.hpp"

inline const rt::Sprite spr_death_knight_idle{"spr_death_knight_idle"};
inline const rt::Sprite spr_death_knight_move{"spr_death_knight_move"};
inline const rt::Sprite spr_death_knight_turn{"spr_death_knight_turn"};
inline const rt::Sprite spr_death_knight_swing{"spr_death_knight_swing"};
inline const rt::Sprite spr_death_knight_shield{"spr_death_knight_shield"};
inline const rt::Sprite spr_death_knight_death{"spr_death_knight_death"};
inline const rt::Sprite spr_death_knight_inactive{"spr_death_knight_inactive"};
inline const rt::Sprite spr_death_knight_armor{"spr_death_knight_armor"};
inline const rt::Sprite spr_death_knight_spirit{"spr_death_knight_spirit"};
inline const rt::Sprite spr_death_knight_wave{"spr_death_knight_wave"};

struct death_knight_armor;

struct death_knight : monster {
    enum State {
        idle = 0,
        walk = moving_state,
        turn = turning,
        raise_shield = 3,
        lower_shield = 4,
        swing = attacking,
        shield_stance = second_attack
    };

    double shield_cd = 0, shield_cd_max = 480;
    int shield_cycles = 20, shield_cycles_max = 20;
    double shield_attack_cd = 0, shield_attack_cd_max = 120;
    bool spirit_up = true;
    rt::Voice burning_sound;
    int turn_delay = 30;
    bool turned = false;
    int down_speed = 10;
    rt::Ref<death_knight_armor> armor1, armor2; // the front guard and the shield

    death_knight();
    void on_create() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
    void count() override;
    void act() override;

    /// A blow on it or on its armour while it burns behind its shield brings the next spirit nearer.
    void stoke()
    {
        if (state == shield_stance) shield_attack_cd += 60;
    }

private:
    void stand();
    void lurch();
    void turn_about();
    void cut();
    void lower();
    void burn();
    void raise();
    void emit_spirit();
    /// The guard at its front, as it stands in idle.
    void guard_front();
    void guard_shield();
    void park(death_knight_armor* part);
    bool may_turn() const;
    bool may_swing() const;
    bool may_shield() const;
    bool may_walk() const;
    void begin_shield(int from_counter = 0);
};

/// One of a death knight's two armour pieces: hits on it throw sparks, and it burns a hero who leans on it.
struct death_knight_armor : armour_plate {
    int limit = 0, threshold = 4;

    death_knight_armor();
    void on_create() override;
    void on_step() override;
    void take_damage() override;
};

/// A spirit the burning knight sprays: it homes slowly on the hero and burns him after three steps inside him.
struct death_knight_spirit : breakable {
    enum Timers { contact_gap = 1 };
    rt::Ref<death_knight> parent_id;
    double dir_current = 0, dir_delta = 2, speed_max = 1.25;
    int damage_limit = 0, damage_threshold = 3;
    int decay_time = 480;
    int frame = 0;
    rt::PartEmitter emitter;

    death_knight_spirit();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
};

/// The burning wave a sword cut sends rolling along the ground.
struct death_knight_wave_blast : rt::Instance {
    double h_speed = 6;
    int frame = 0, frame_speed = 2, frame_delay = 16;
    rt::PartEmitter emitter;

    death_knight_wave_blast();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// A slain knight: its armour buckles and falls in, and the wreck stays on the ground.
struct death_knight_corpse : rt::Instance {
    int frame = 0, frame_speed = 6;

    death_knight_corpse();
    void on_create() override;
    void on_step() override;
};

/// The knight's statue: it stands among the graves until a level wakes it, then cracks open.
struct death_knight_inactive : bone_appear {
    death_knight_inactive();
    void on_create() override;
};
