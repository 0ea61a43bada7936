// The creature of the park: a long-limbed thing of bark and leaves that drops out of a leaf pile. It cuts in
// combos of three sweeping blades (low, high, low, or the other way), dashes through the hero from one mark of the
// arena to the other, turns with a slash that runs along the ground, and now and then leaps out into the
// background, where it goes on as a wandering leaf pile that calls down warned slashes, until it drops in again
// above the hero. Nothing hurts it while it is out. The enhanced one, in red leaves, throws acid bombs as it goes.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "content/town/park_pieces.hpp"
#include "core/hold.hpp"
#include "effects/burst.hpp"
#include "monsters/fiend/fiend_fireball.hpp"
#include "runtime/asset.hpp"

#include <array>

inline const rt::Sprite spr_creature_idle{"spr_creature_idle"}, spr_creature_idle_w{"spr_creature_idle_w"};
inline const rt::Sprite spr_creature_out{"spr_creature_out"}, spr_creature_out_w{"spr_creature_out_w"};
inline const rt::Sprite spr_creature_in{"spr_creature_in"}, spr_creature_in_w{"spr_creature_in_w"};
inline const rt::Sprite spr_creature_attack1{"spr_creature_attack1"}, spr_creature_attack1_w{"spr_creature_attack1_w"};
inline const rt::Sprite spr_creature_attack2{"spr_creature_attack2"}, spr_creature_attack2_w{"spr_creature_attack2_w"};
inline const rt::Sprite spr_creature_attack3{"spr_creature_attack3"}, spr_creature_attack3_w{"spr_creature_attack3_w"};
inline const rt::Sprite spr_creature_jump{"spr_creature_jump"}, spr_creature_jump_w{"spr_creature_jump_w"};
inline const rt::Sprite spr_creature_appear{"spr_creature_appear"};
inline const rt::Sprite spr_creature_corpse{"spr_creature_corpse"};
inline const rt::Sprite spr_creature_slash_h{"spr_creature_slash_h"};
inline const rt::Sprite spr_creature_slash_explosion{"spr_creature_slash_explosion"};
inline const rt::Sprite spr_creature_bg{"spr_creature_bg"};
inline const rt::Sprite spr_creature_slash_bg{"spr_creature_slash_bg"};
inline const rt::Sprite spr_creature_peek{"spr_creature_peek"};

struct creature_bg;

struct creature : monster {
    enum State {
        idle = 0,
        combo_low = attacking,      // three blades from a low one
        combo_high = second_attack, // three blades from a high one
        leap_out = first_own_state,
        hidden,     // out in the background, then dropping back in
        turn_slash, // turning about with a slash along the ground
        dash
    };
    static constexpr int idle_cd = 120;
    static constexpr double leap_out_hp1 = 120, leap_out_hp2 = 72; // of the plain creature's health, for both
    static constexpr int bomb_every = 210;

    double dif_mult = 0; // 1 for the enhanced creature
    double start_x = 0, dest_x = 0, start_y = 0;
    std::array<double, 3> dest_array{}; // the arena's left, centre and right marks
    double jump_y = 4, jump_down_y = 0;
    int attack_v_side = 1; // the next blade low (+1) or high (-1)
    bool fast_attack = false;
    int phase = 0;
    int attack_sequence = 1; // 1: a combo series next, 2: a dash next
    int leaps = 1;
    bool leap_out_due = false;
    int leap_outs = 2;
    bool short_leap = false;
    int short_leap_timer = 150;
    int short_leaps = 1;
    int attacks = 0;
    int extra_attack = 0;
    double bg_y = 0;
    rt::Layer start_layer;
    rt::Ref<creature_bg> bg;

    creature();
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
    void count() override;
    void act() override;

    /// Out of the arena: leaping out, hidden or dropping back in, when nothing can kill it.
    bool out_of_reach() const { return state == leap_out || state == hidden; }
    bool in_middle_zone() const { return x > dest_array[0] + 50 && x < dest_array[2] - 50; }
    double far_mark() const { return facing() > 0 ? dest_array[2] : dest_array[0]; }
    /// The leaf pile hands it back: it drops in at (x, y).
    void drop_in(double at_x, double at_y);

private:
    void choose();
    void combo();
    void turn();
    void dash_through();
    void leaping_out();
    void dropping_in();
    void elite_bombs();
    /// The hero takes a hazard hit if he overlaps the rectangle.
    void hurt_in(double left, double top, double right, double bottom) const;
    void start_dash(double to);
};

/// A sweeping blade of a combo: it hurts only within the band of distance its current picture reaches.
struct creature_slash_h : rt::Instance {
    enum Timers { reset = 0 };
    /// Per picture, the distances from the blade's origin between which it hurts (both ends excluded).
    struct band {
        double start, end;
    };
    static constexpr std::array<band, 8> explosion_x{
        {{0, 60}, {0, 120}, {0, 360}, {0, 360}, {60, 360}, {256, 360}, {340, 360}, {356, 360}}};
    int frame = 0, frame_speed = 4;
    int limit = 0, threshold = 4;
    rt::PartEmitter se;

    creature_slash_h();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
};

/// The turn's ground slash: up to four columns, 72 px apart, running along the floor.
struct creature_slash_explosion : fiend_explosion {
    creature_slash_explosion() { sprite = spr_creature_slash_explosion; }
    void on_create() override;
};

/// What is left of the creature: it bleeds out over its long fall, and its end starts the end of the fight.
struct creature_corpse : rt::Instance {
    enum Timers { wake = 0, aim = 1 };
    int frame = 0, frame_speed = 7;
    bool active = false;
    int corpse_palette = 0;
    // The spray sweeps to and fro between two angles, a fan `angle_plus` wide, rising from its back: low over the
    // ground behind it when it faces right, mirrored when it faces left.
    double angle_plus = 30;
    double blood_angle1_r = 0, blood_angle2_r = 15, blood_angle1_l = 165 - 30, blood_angle2_l = 180 - 30;
    double blood_angle = 0, blood_angle_plus = 1, angle_lo = 0, angle_hi = 15;
    bool done = false;
    rt::PartEmitter blood;
    fx::Region spray; // where the blood comes from: the wound in its chest, then, once it has fallen, its neck
    rt::Layer monster_effects_layer;

    creature_corpse();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// The creature out in the background: a great leaf pile that wanders the arena, stops by the hero and calls
/// down pairs of slashes, until its time is up and it hands the creature back above him.
struct creature_bg : leaf_shuffler {
    enum Timers { sample = 0, first_long = 1, second_long = 2, time_up = 3 };
    enum Mode { moving = 0, pausing = 1, volley = 2, handing_back = 3 };
    struct slash_row {
        rt::Class kind;
        double dx, dy, least, greatest;
    };
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    double random_y = 0;
    int waiting_turns = 1;
    std::array<slash_row, 3> slash_array{};
    double slash_x_shift_correction = 40; // how far a slash leads a hero on the move
    double slash_y_shift_random = 20;     // up to this much higher, at random
    int slash_h = 0, slash_d = 0;
    int mode = moving;
    int attacks = 0;
    bool first_attack = true;
    int attack_current = 2, attack_prev = -1;
    double attack_side = 1;
    double char_x = 0;
    bool creature_return = false;
    bool easy_mode = true, skip_turn = false;
    bool part_create = true;
    rt::Layer monster_effects_layer;

    creature_bg() { sprite = spr_creature_bg; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

private:
    void arrive();
    void next_stop_near_hero();
    void next_stop_anywhere();
    void go_to(double to_x, double to_y);
    void attacking();
    void call_slash();
};

/// A slash called down from the background: it gathers, flashes its warning for half a second, then strikes.
struct creature_slash_bg_h : rt::Instance {
    int frame = 0, frame_speed = 3, frame_delay = 30, delay_image = 4;
    int state = 0;
    double explosion_xscale = 8.5, explosion_yscale = 2.5, explosion_angle = 0;
    rt::PartEmitter se;

    creature_slash_bg_h() { sprite = spr_creature_slash_bg; }
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    void on_draw() override;
};
struct creature_slash_bg_d : creature_slash_bg_h {
    void on_create() override;
};
struct creature_slash_bg_v : creature_slash_bg_h {
    void on_create() override;
};

/// The entrance: the creature drops out of the leaves, lands and stands up to fight.
struct creature_appear : rt::Instance {
    int frame = 0, frame_speed = 6;
    double jump_down_y = 0, jump_y = 4;
    bool active = false;
    bool elite_creature = false;
    int elite_type = 5;
    rt::Class elite_trigger; // the marker it lays first in the enhanced fight, making the creature an elite
    rt::PartEmitter se;

    creature_appear();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
};

/// A glimpse of the creature in the park: it peers out of the leaves as the hero comes near from the left, and
/// once he has stood that near a moment it ducks away, bursting a heap of leaves and lifting the fog below it.
struct creature_peek : rt::Instance {
    double x_distance = 24, x_dist_min = 64;
    int frame = 0;
    int retreat_image = 4, retreat_frame = 8;
    bool retreat = false;
    int frame_speed = 5;

    creature_peek() { sprite = spr_creature_peek; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
};

/// The creature's health bar: the plain boss bar, named for the creature or its enhanced kind.
struct creature_hp_bar : boss_hp_bar {};

/// The fight in the park: the hero is walked in, the leaf pile dances across the arena three times and the
/// creature drops out of it; after its death the fog over the farther way out dissolves (and, in the enhanced
/// fight, the soul shows first).
struct creature_control : boss_fight<creature> {
    enum Timers {
        walk_in = first_child_timer,
        behold,
        leaf_dance,
        entrance,
        react,
        wait_for_creature,
        open_fight,
        the_end,
        watch_soul // and, 120 steps after the soul is taken, the way opens
    };
    static_assert(watch_soul < rt::timer_count);
    static constexpr int soul_item = 3;
    bool elite_creature = false;
    bool soul_taken = false;
    int shuffles = 3;
    rt::Ref<street_fog_door> fog_open;
    rt::Ref<leaf_shuffler> shuffler;
    rt::Ref<> pose;

    const boss_fight_settings& settings() const override;
    boss_bar_setup bar_setup() const override;
    void on_create() override;
    void on_timer(int n) override;
    /// The corpse has finished: the end of the fight comes `delay` steps later.
    void corpse_done(int delay) { timers[the_end] = delay; }

private:
    void dance();
    void finish();
    bool soul_owned() const;
};
