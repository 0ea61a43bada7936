// Death Grips: four giant bone hands buried under the mausoleum's pit. Each rests hidden until the control raises
// it, then comes up under or beside the hero, runs one attack chosen by how far away he is and sinks again. The
// control pools their health on one bar, raises them in turn, moves them between its slots and quickens them as
// they die. A hand takes hits only while it is up, and four times as hard while its palm is open.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"
#include "world/props.hpp"

#include <array>
#include <vector>

inline const rt::Sprite spr_bonehand_punch{"spr_bonehand_punch"};
inline const rt::Sprite spr_bonehand_snap{"spr_bonehand_snap"};
inline const rt::Sprite spr_bonehand_throw{"spr_bonehand_throw"};
inline const rt::Sprite spr_bonehand_slam{"spr_bonehand_slam"};
inline const rt::Sprite spr_bonehand_bang{"spr_bonehand_bang"};
inline const rt::Sprite spr_bonehand_taunt{"spr_bonehand_taunt"};
inline const rt::Sprite spr_bonehand_handle{"spr_bonehand_handle"};
inline const rt::Sprite spr_bonehand_skull{"spr_bonehand_skull"};
inline const rt::Sprite spr_bonehand_corpse{"spr_bonehand_corpse"};
inline const rt::Sound snd_digout_1{"snd_digout_1"};

/// One hand. A bone pile by kind: it keeps the pile's shards and its death, and has its own looks and hurt rule.
struct bonehand_stationary : breakable_bone {
    enum State { buried = 0, punch = 3, retreat = 4, snap = 5, toss = 6, slam_sweep = 7, bang = 8, taunt = 10 };
    enum Timers { death = breakable::hit_flash };

    bool active = false;
    int state = buried, state_counter = 0;
    double ground_level = 0, up_limit = 0;
    int idle_cd = 30;
    bool slam = true;
    int skull_number = 2;
    bool open = false;
    int taunts = 2;
    int phase = 1;
    bool bang_loaded = true;
    double speed_y = 0, speed_y_max = 8, speed_y_delta = 0, speed_y_delta_max = 0.5;
    double float_x = 0, float_y = 0;
    rt::PartEmitter attack_se;

    bonehand_stationary();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void take_damage() override;
    void end_hit_flash() override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;

    /// The side it turns to the hero: 1 while he is on its left. Its forward is the other way.
    double forward() const { return -xscale; }
    /// Up and ready to attack: an attack is chosen by the hero's distance.
    void choose_attack();

private:
    void look_for_state();
    void run_state();
    void stay_buried();
    void rise_punch();
    void sink_back();
    void snap_fingers();
    void toss_skulls();
    void sweep();
    void burst_skulls();
    void laugh();
    /// Back at its rest height: hidden and idle until it is raised again.
    void down();
    /// Rises by its speed, or sinks once the look is over; true when back at rest.
    bool drift_home(double look_rate);
    void advance_look(double rate, double to);
    void fall_particles();
    /// Moves by its vertical speed.
    void move_by_speed();
    /// Comes up out of the floor with bones and earth falling off it.
    void rise_shedding_bones();
    void hurt_hero_below() const;
};

/// A skull flung by a hand: it bounces along the floor, breaks on a wall or its third bounce.
struct bonehand_skull : rt::Instance {
    double h_move = 0, v_move = 0, v_move_max = 4, v_gravity = 0.1;
    double float_x = 0, float_y = 0;
    int frame = 0, bounces = 3;
    rt::PartEmitter se;

    bonehand_skull();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void shatter();
};

/// What a broken hand leaves: it tips back and crumbles into the pit.
struct bonehand_corpse : rt::Instance {
    enum Operations { damp_push_at_edge_op = 0 };
    int frame = 0, frame_speed = 6;
    double push_speed = 8;
    rt::PartEmitter se;

    bonehand_corpse();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// The fight: raises the hands by turns, shuffles them between the slots and pools their health on the bar. Its
/// opening is the arena's walk-in and taunt, which hands its hold on as it makes the fight: the bar and the music
/// begin and the hero is let go at once.
struct bonehand_control : boss_fight_base {
    static constexpr int codes = 4;
    static constexpr std::array<int, codes> order{1234, 3142, 4321, 2413};

    int bonehand_number = 0, bonehand_current_number = 0;
    std::vector<rt::Ref<bonehand_stationary>> bonehand;
    std::vector<double> bonehand_position;
    double bonehand_x_delta = 32;
    int bonehand_speed_up = 3;
    double hp_max = 0, hp = 0;
    int current_hand = 1;    // the next hand to raise; -1 when the cycle has none left
    int current_order = 413; // the hands after it, read from the last digit
    bool active_hands = false;
    int frame = 50;
    int active_cd_max = 120, active_cd = 120;
    int order_cd_max = 200, order_cd = 200;
    int cd_decrease = 50;

    const boss_fight_settings& settings() const override;
    void on_create() override;
    void on_step() override;

    /// A new cycle: hands to the slots of a code picked at random, raised 1 to 4, with gaps that shrink with
    /// the health lost.
    void reshuffle(int code);
    /// Moves hand k (from 0) to the slot named by its digit of `code`, give or take the spread.
    void place_hand(int k, int code);

protected:
    boss_bar_setup bar_setup() const override;

private:
    void take_next_hand();
};

namespace grave {
/// The hands in the order the room made them.
std::vector<bonehand_stationary*> bone_hands();
} // namespace grave
