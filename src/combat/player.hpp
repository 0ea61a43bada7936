// The hero's root class. `player` holds the state of the shared hero routines (movement, jump, evade, stagger,
// attack input, Wrath charge); `player_playable`, its one child, makes it the hero in play. Each hero class
// runs the shared routines from its own step in the fixed order, with its own code between them:
//
//     stand animation; player_idle_timer; player_grounded_check; player_jumping_check; player_evade_check;
//     player_h_move_check; player_hit_stagger; player_ult_check; Retribution start; player_stances, stance
//     pose; player_attacking_check; player_jump_down_platform, player_jump_floor, player_jump_high,
//     player_jump_speed; player_fall_start; evade motion; aim; player_instant_empower; attack code;
//     player_horizontal_collision, player_vertical_collision; walking animation; h_move = 0;
//     player_invul_check; upkeep; player_action_on_jump_start; player_emitter_follow.
#pragma once
#include "combat/tints.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <string_view>

struct breakable;

/// What the HUD shows of a hero beyond the shared fields: each family fills in its own part (gunners the
/// shots and the charge, mages the mana and their Retribution charges, beasts the hearts, blood, teeth and their
/// Retribution budget). The defaults draw an empty gauge.
struct hero_gauges {
    // Gunners
    int rifle_bullets = 0;
    int retribution_shots = 0; // the hunter's `mgun_bullets`, the cowgirl's `colt_bullets`
    double attack_charge_cd = 0, attack_charge_cd_max = 1;
    // Mages
    double mana = 0, mana_max = 1000;
    int retribution_charges = 0; // the sorceress's `thundercloud`, the warlock's `ghost_attacks`
    // Beasts
    double hp_max = 3;
    double beast_blood = 0, beast_blood_max = 100;
    double teeth = 0, tooth = 1;
    double ult_fuel = 0, ult_fuel_max = 1; // the reptile's `ult_fire`, the werewolf's `ult_bites`
};

struct player : rt::Instance {
    enum Timers { unpause = 0, back_to_layer = 1, unstuck = 3 };
    enum Grounded { in_air = 0, on_wall = 1, on_platform = 2, on_both = 3 };

    // ---- Movement
    double h_move = 0, v_move = 0;
    double real_x = 0, real_y = 0;
    double move_speed = 0, move_speed_limit = 2, move_speed_delta = 0.25;
    double jump_speed = -4, fall_speed = 6;
    bool jump_start = false;
    int jump_length = 0, jump_extend = 0, jump_extend_max = 12;
    int jump_buffer = 0, grounded_buffer = 0;
    int air_jump = 1, air_jump_max = 1;
    int buffer_max = 12;
    int grounded = in_air;
    int moving = 0;
    bool rooted = false;

    // ---- Actions
    int action_timer = 0;
    bool evade = false;
    int evade_buffer = 0, evade_cd = 0, evade_cd_max = 48, evade_side = 1;
    bool evade_cancel = false;
    int air_evade = 0, air_evade_max = 0;
    bool wall_evade = false;
    bool stance_up = false, stance_down = false;
    int stance_up_buffer = 0, stance_down_buffer = 0;
    bool attack_press = false, attack_release = false, attacking = false, attack_melee = false;
    int attack_buffer = 0, release_buffer = 0;
    int attack_charge_dir = 1, attack_dir = 1;
    int attack_charge_time = 30;
    double attack_push_x = 0, attack_push_y = 0;

    // ---- Hits, Wrath and Retribution
    double hp = 0, hp_check = 0, hp_max = 0;
    bool invul = false;
    bool ult_start = false, ult_on = false, ult_end = false;
    double ult_charge = 0, ult_charge_chunk = 120, ult_charge_max = 360;
    int ult_speed = 6;
    rt::PartEmitter ult_se;
    int hit_cd = 120, hit_cd_max = 120, hit_stagger = 30;
    double empower = 0;
    bool is_beast = false;
    rt::Ink hit_shader = tint::shader_white;

    // ---- Animation
    int idle_timer = 0, idle_start = 1200, idle_cycle_speed = 60;
    int stand_timer = 0, walking_timer = 0;
    int air_frame = 1;
    rt::Layer layer_start;
    rt::SoundEmitter player_emitter;

    double facing() const { return xscale < 0 ? -1 : 1; }

    void on_create() override;
    void on_timer(int n) override;
    void on_clean_up() override;

    // ---- The shared routines, in step order (player_movement.cpp, player_collision.cpp, player_evade.cpp,
    // player_attack.cpp).
    void player_idle_timer();
    void player_grounded_check();
    void player_jumping_check();
    void player_evade_check();
    void player_h_move_check();
    void player_hit_stagger();
    void player_ult_check();
    /// The sparks that rise round the hero while a Retribution starts, from the box `margin` px wider each side.
    void ult_sparks_begin(double margin);
    /// This step's burst of those sparks, while their emitter lasts.
    void ult_sparks();
    void player_stances();
    void player_attacking_check();
    void player_jump_down_platform();
    void player_jump_floor();
    void player_jump_high();
    void player_jump_speed();
    /// Item 13 of the order: an airborne hero with no vertical speed starts to fall; the air frame.
    void player_fall_start();
    void player_evade_roll(rt::Sprite roll);
    void player_aim();
    void player_instant_empower();
    void player_horizontal_collision();
    void player_vertical_collision();
    void player_invul_check();
    void player_action_on_jump_start();
    void player_emitter_follow();
    void player_unstuck();
    void player_mirror_image();
    /// The drawing every hero shares: the Retribution and charge outlines and the hit blink.
    void draw_player();
    /// Three tinted copies of the current frame one pixel up, left and right; `raise` lifts the upper one.
    void draw_outline(rt::Ink tint, double raise = 0) const;

    // ---- What differs by hero family.
    /// A mage's evade costs mana.
    virtual bool can_pay_evade() const { return true; }
    /// The beasts may chain attacks late in a recovery: the action timer from which the next may start.
    virtual double chain_limit() const { return 0; }
    /// A gunner's roll with the revolver barrel loads rounds.
    virtual void roll_reload() {}
    /// The mages leave a puff where they jump from.
    virtual void jump_puff() {}
    /// Artifact 20 refills the hero's own Retribution ammunition.
    virtual void refill_retribution() {}
    /// The beasts turn blood into hearts.
    virtual void add_blood(double) {}
    /// A beast's claw landed on a breakable: its teeth grow and its kind may mark the target.
    virtual void beast_melee_landed(breakable&) {}
    /// A hit takes away what the hero was holding (the reptile's flamethrower, the beasts' aim).
    virtual void drop_on_hit() {}
    /// The stem by which the hero's poses are found: its class name.
    virtual std::string_view pose_kind() const { return cls().name(); }
    /// Runs when a hazard touches the hero, or when code hurts it directly (player_playable).
    virtual void take_hit() {}
    /// The panel the HUD draws for this hero: one of the six hero names; any other draws none.
    virtual std::string_view hud_panel() const { return cls().name(); }
    /// The family's own gauges for the HUD.
    virtual hero_gauges gauges() const { return {}; }

    /// The hero is frozen by a hit, a scene or a window.
    static bool paused();
    /// A wall (or platform) meets the hero's box placed with its origin at (px, py).
    bool wall_at(double px, double py) const;
    bool platform_at(double px, double py) const;
};

/// The number of frames of a sprite, 0 without data.
int frames_of(rt::Sprite s);

/// The hero in play: the first instance of the class in `character`, else the first `player`.
player* the_hero();

/// Wrath charge paid to the hero by a damaged target; `amount` is the hp that counts.
struct ChargeTarget {
    bool summoned = false, small = false;
    double hp = 0, hp_max = 0, ult_charge = 0;
    int elite_type = 0;
    double x = 0, y = 0;
};
void player_ult_charge(const ChargeTarget& target, double amount);
void blood_charge(const ChargeTarget& target, double amount);
