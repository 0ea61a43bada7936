// Terror From The Deep: the kraken of the drowned waterway. No one head is the boss: the control raises ten heads
// out of the water in a fixed order, commands their attacks by arming their timers, and keeps one pool of health
// that falls by what the eyes of the five front heads lose. When the last front eye is gone the big head rises in
// the middle, the pool fills again, and only its eyes hurt the kraken until it sinks for good.
#pragma once
#include "combat/boss_bar.hpp"
#include "combat/boss_fight.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"
#include "world/moving_pieces.hpp"

#include <array>

inline const rt::Sprite spr_kraken_head_f_up{"spr_kraken_head_f_up"};
inline const rt::Sprite spr_kraken_head_f_idle{"spr_kraken_head_f_idle"};
inline const rt::Sprite spr_kraken_head_f_attack{"spr_kraken_head_f_attack"};
inline const rt::Sprite spr_kraken_head_f_fire1{"spr_kraken_head_f_fire1"};
inline const rt::Sprite spr_kraken_head_f_fire2{"spr_kraken_head_f_fire2"};
inline const rt::Sprite spr_kraken_head_f_eye{"spr_kraken_head_f_eye"};
inline const rt::Sprite spr_kraken_eye_f{"spr_kraken_eye_f"};
inline const rt::Sprite spr_kraken_lazer_v{"spr_kraken_lazer_v"};
inline const rt::Sprite spr_kraken_lazer_h{"spr_kraken_lazer_h"};
inline const rt::Sprite spr_kraken_fireball{"spr_kraken_fireball"};
inline const rt::Sprite spr_kraken_explosion{"spr_kraken_explosion"};
inline const rt::Sprite spr_kraken_head_big_up{"spr_kraken_head_big_up"};
inline const rt::Sprite spr_kraken_head_big_idle{"spr_kraken_head_big_idle"};
inline const rt::Sprite spr_kraken_head_big_open{"spr_kraken_head_big_open"};
inline const rt::Sprite spr_kraken_head_big_dead{"spr_kraken_head_big_dead"};
inline const rt::Sprite spr_kraken_eye_big{"spr_kraken_eye_big"};
inline const rt::Sprite spr_kraken_head_side_up{"spr_kraken_head_side_up"};
inline const rt::Sprite spr_kraken_head_side_idle{"spr_kraken_head_side_idle"};
inline const rt::Sprite spr_kraken_head_side_attack{"spr_kraken_head_side_attack"};
inline const rt::Sprite spr_kraken_head_side_attack2{"spr_kraken_head_side_attack2"};
inline const rt::Sprite spr_kraken_eye_side{"spr_kraken_eye_side"};
inline const rt::Sprite spr_kraken_tentacle{"spr_kraken_tentacle"};
inline const rt::Sprite spr_kraken_platform1{"spr_kraken_platform1"};
inline const rt::Sprite spr_kraken_platform_skull{"spr_kraken_platform_skull"};

struct water1;
struct kraken_eye;

struct water2;
/// The near water in front of the rafts, which the splashes, the side heads, the tentacles and the big head come
/// up out of: of the room's waters the one with the lowest surface (the far water under the front heads lies
/// above it, whatever order the room lists them in).
water2* kraken_near_water();

/// A head stands frozen mid-animation while a beast holds one of its eyes in his maul.
inline bool held_in_maul(const rt::Instance* eye)
{
    const auto* m = dynamic_cast<const monster*>(eye);
    return m && m->dummy.get();
}

/// The fight's director: the splashes, the heads' order, the attack patterns and the pool.
struct kraken_control : boss_fight_base {
    enum Timers {
        splash = first_child_timer, // the running splash series
        raise_head,                 // the next head of the order rises
        pattern2,
        pattern3,
        remnant, // the pattern of a kraken that has lost an eye
        refill,  // the final phase fills the pool again
        final_opening,
        final_loop,
    };
    enum Operations { take_damage_op = 0, take_final_damage_op = 1 };
    static constexpr int heads = 10, front_eyes = 5;
    enum Phase { three_heads = 1, five_heads = 2, final_phase = 3 };

    double hp_max = 150, hp = 150;
    double hp_threshold = 120;
    bool hp_check = false;
    bool hp_dec = true;
    int phase = three_heads;
    int pattern = 2;
    int attack = 0;
    double damage = 0;
    int splashes = 33, splashes_2 = 16, splashes_behold = 29, splashes_cd = 64;
    double splash_range = 64;
    double view_x_min = 0, view_x_max = 384, view_y_min = 0;
    int kraken_head_current = 0;
    std::array<rt::Ref<>, heads> kraken_head{};
    static constexpr std::array<int, heads> kraken_head_order{2, 0, 4, 3, 1, 5, 6, 7, 8, 9};
    // Each head's place, by head number: its class, x and layer.
    static rt::Class kraken_head_type(int h);
    static constexpr std::array<double, heads> kraken_head_x{56, 116, 192, 268, 328, 192, 48, 336, 32, 352};
    static constexpr std::array<const char*, heads> kraken_head_layer{
        "Kraken_Head_BG1", "Kraken_Head_BG2", "Kraken_Head_BG2", "Kraken_Head_BG2",  "Kraken_Head_BG1",
        "Kraken_Head_BG1", "Kraken_Head_BG2", "Kraken_Head_BG2", "Kraken_Head_Side", "Kraken_Head_Side"};
    double kraken_head_y = 80; // the y of the head being raised
    std::array<rt::Ref<kraken_eye>, front_eyes> kraken_eye_slot{};
    double kraken_eye_hp_max = 800;
    std::array<double, front_eyes> kraken_eye_hp_current{800, 800, 800, 800, 800};
    static constexpr std::array<double, 5> death_threshold{15, 10, 5, 2, 1};
    int death_threshold_current = 0;
    double side_head_x = 136;
    int final_pattern_random = -1;
    bool reinforced = false; // heads 3 and 1 have been called
    rt::Ref<> behold;

    kraken_control() { visible = false; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_destroy() override;
    const boss_fight_settings& settings() const override;

    double centre() const { return view_x_min + 192; }
    bool hero_right() const;
    double water_line() const;
    /// The head of number h, if it stands.
    rt::Instance* head(int h) const { return kraken_head[static_cast<std::size_t>(h)].get(); }
    /// Front head h has an eye in its slot.
    bool has_eye(int h) const;
    double eye_hp(int h) const;
    /// Arms timer t of head h `steps` from now (a front head only while its eye stands, unless told otherwise).
    void command(int h, int t, int steps, bool needs_eye = true);
    void take_damage();
    void take_final_damage();

private:
    void start_series(int first, int count, int interval);
    void make_splash();
    void next_head();
    void watch_pool();
    void open_final();
    /// Whether a pattern's next attack comes: never in the final phase, nor outside the three heads' phase once
    /// three eyes or fewer are left, when the remnant's attacks take over.
    bool pattern_goes_on();
    void run_pattern2();
    void run_pattern3();
    void run_remnant();
    void run_refill();
    void run_final_opening();
    void run_final_loop();
    void raise_side_head(int side);
    void make_tentacle(double at_x, int delay, bool homing = true);
    boss_bar_setup bar_setup() const override;
    void kill();
    int side_heads() const;
    bool first_side_head_sinking() const;
};

/// The pool's bar: the director's pool while it is below full, broken once the director is gone.
struct kraken_hp_bar : boss_hp_bar {
    bool primed = false;
    bool following() const override;
    void follow_health() override;
};

/// A front head: rises, idles, throws a fan of five fireballs, fires a beam straight down, or opens its eye.
struct kraken_head_f : rt::Instance {
    enum State { idle = 0, rising = 3, dying = 4, mouth = 5, fan = 6, beam = 7, eye = 10 };
    enum Timers { fan_order = 0, beam_order = 1, eye_order = 2, beam_order2 = 3, beam_order3 = 4 };
    int state = rising, frame = 0, my_number = 0;
    bool active = true, guided = false;
    int rise_speed = 6, down_speed = 5, idle_speed = 20;
    int attack_start_frame_speed = 6, attack1_frame_speed = 8, attack2_frame_speed = 6;
    bool mouth_open = false;
    int next_attack = 1;
    rt::Class my_lazer_type; // the beam it fires: the downward beam unless told otherwise
    rt::Ref<> my_lazer;
    bool fired = false; // the held mouth's beam has gone out
    int fireballs = 5, fireball_current = 0;
    double fireball_speed_delta = 1, fireball_speed_min = -2;              // a fan sweeps from -2 across to +2
    bool fireball_speed_reverse = false, fireball_speed_reverse_on = true; // fans alternate their sweep
    double fireball_y_speed = 2;
    double fireball_part_angle = 270, fireball_part_spread = 20; // the charge-up sparks, down out of the mouth
    double fire_x = 0, fire_y = 6;
    double splash_x_shift = 0;
    rt::Ref<kraken_eye> my_eye;
    rt::Sprite my_eye_type = spr_kraken_eye_f;
    double my_eye_x = 0, my_eye_y = -4, my_eye_x_shift = 0;
    bool eye_open = false;
    int eye_open_speed = 6;
    double blood_spread = 18; // half the width of the blood jets while it sinks, in degrees
    rt::PartEmitter emitter;

    kraken_head_f();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    double facing() const { return xscale < 0 ? -1 : 1; }
    rt::Instance* director() const;
    /// Sets it dying from its first step.
    void die();

private:
    void rise();
    void run_mouth();
    void run_fan();
    void run_beam();
    void run_eye();
    void sink();
};
struct kraken_head_34 : kraken_head_f {};

/// A front head's eye: hidden until its head opens it; while it is past half open it can be hurt.
struct kraken_eye : monster {
    enum State { open = 0, opening = 3, closing = 4 };
    int counter = 0, idle_cycle = 0, idle_cycles = 5;
    rt::Ref<kraken_head_f> parent;

    kraken_eye();
    void on_create() override;
    void on_step() override;
    void take_damage() override;
    void on_destroy() override;
    void on_draw() override;
};

struct kraken_fireball : fireball {
    kraken_fireball();
    void on_create() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void blast();
};

struct kraken_explosion : rt::Instance {
    int frame = 0, frame_speed = 3;
    int frame_min = 1, frame_max = 2; // the images that hurt
    kraken_explosion();
    void on_create() override;
    void on_step() override;
    void touch_hero(rt::Instance& hero);
};

/// A beam from a head's mouth along its facing, hurting through a box laid along it.
struct kraken_lazer_h : rt::Instance {
    enum Timers { make_hitbox = 0 };
    enum Operations { stop_beam_op = 1 };
    double my_angle1 = 0, my_angle2 = 180;
    rt::Ref<> my_hitbox;
    double hitbox_xscale = 11, hitbox_yscale = 2.5;
    int frame = 0, frame_speed = 3;
    rt::Sound lazer_sound; // its roar, from the moment it is made

    kraken_lazer_h();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_destroy() override;
    void stop_beam();
};
struct kraken_lazer_v : kraken_lazer_h {
    kraken_lazer_v();
    void on_create() override;
};
struct kraken_lazer_d : kraken_lazer_h {
    void on_create() override;
};

/// Head 5: rises in the middle for the final phase, opens two eyes beside its face, and when both are gone sucks
/// the hero towards its mouth and eats him if he comes too near.
struct kraken_head_big : breakable {
    enum State { idle = 0, rising = 3, dying = 4, mouth = 5, suck = 6, dead = 7 };
    enum Timers { stop_suck = 0, fade = 1, to_victory = 2 };
    int state = rising, frame = 0;
    bool active = true;
    double y_shift = 0;
    double down_move_speed = 0, down_move_speed_max = 2;
    int down_cycles = 0, down_cycles_max = 4;
    bool mouth_open = false, stop_attack = false;
    int attack_frame_speed = 16; // steps between the suck's two beats
    int snap_frame = 0, snap_limit = 8;
    bool eating = false;
    double suck_y_shift = 24; // the mouth below the head's origin
    int attack_delay = 0, attack_delay_max = 60;
    int eye_delay = -90, eye_delay_max = 90;
    rt::Ref<> my_eye1, my_eye2;
    bool eyes_out = false; // the eyes of this turn have been made
    double my_eye_x = 56, my_eye_y = 15;
    int dead_delay = 450;
    Hold hold; // from the kill to the victory the run's clock stands
    rt::PartEmitter emitter;

    kraken_head_big();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void take_damage() override {}
    double water_line() const;

private:
    void rise();
    void idle_step();
    void run_mouth();
    void run_suck();
    void run_dying();
};

/// One of the big head's eyes: each point it loses costs the pool two, a killing blow no more than its hp and four.
struct kraken_eye_big : monster {
    int counter = 0, idle_cycle = 0, idle_cycle_max = 10;
    double parent_hp = 9;
    double damage_mult = 2; // what each point it loses costs the pool
    kraken_eye_big();
    void on_create() override;
    void on_step() override;
    void take_damage() override;
    void end_hit_flash() override;
    void on_destroy() override;
    void report(double points);
};

/// A side head: watches, lunges to bite, fires a beam along the water, and shows an eye on the back of its head
/// to a hero who gets behind it.
struct kraken_head_side : breakable {
    enum State { rising = 0, watching = 1, beam = 2, bite = 3, waiting = 4, pain = 5, sinking = 6 };
    enum Timers { beam_order = 1, beam_order2 = 3, beam_order3 = 4 };
    enum Operations { flinch_op = breakable::first_child_op };
    int state = rising, frame = 0;
    bool active = true, guided = false;
    int idle_cd = 180;
    double bite_range = 100;
    int bite_step = 0, bite_steps = 16;
    double bite_speed = 8;
    rt::Ref<> hitbox, my_lazer, my_eye;
    bool fired = false;
    bool had_eye = false;
    int down_cd = 120, down_cd_lessen = 20;
    double pain_speed_max = 3, pain_speed_current = 0; // the flinch's forward slide
    double lazer_x = 36, lazer_y = -18;                // the beam's start from its origin, along its facing
    double eye_x = -15, eye_y = -15;                   // its eye, behind and above the origin
    rt::PartEmitter emitter;

    kraken_head_side();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void take_damage() override {}
    double facing() const { return xscale < 0 ? -1 : 1; }
    void flinch();
    /// Back to acting, drawn on its own layer again, once a beast's maul has let go of its eye.
    void return_to_its_layer()
    {
        active = true;
        set_layer(layer_start);
    }

private:
    /// A `cultist1` it touches dies, in any state.
    void eat_cultists();
};

/// The eye on the back of a side head: each point it loses costs the pool two, and when it dies or a beast tears it
/// out the head sinks at once.
struct kraken_eye_side : monster {
    int counter = 0;
    double parent_hp = 5;
    bool beast_target = false; // a beast hero has held it
    rt::Ref<kraken_head_side> parent;
    kraken_eye_side();
    void on_create() override;
    void on_step() override;
    void take_damage() override;
    void end_hit_flash() override;
    void on_user(int n) override;
    void on_destroy() override;
};

/// A tentacle: hidden under the water until its timer, then up beside the hero, onto his 32-px column, and down
/// on it, breaking the platform it strikes.
struct kraken_tentacle : rt::Instance {
    enum Timers { rise = 0 };
    bool active = false;
    int frame = 0, frame_speed = 10, attack_speed = 4, stop_frame = 11;
    double x_min = 48, x_max = 336;
    bool homing = true;
    double homing_speed_min = 1, homing_speed_max = 4;
    double up_speed = 0.5;
    bool attacking = false;
    rt::Ref<water1> water;

    kraken_tentacle();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    double water_line() const;

private:
    void home_on(double target);
    void strike();
};

/// A bone platform standing in the water: a tentacle's blow sinks it, and long afterwards it rises back.
struct kraken_platform1 : wall_moving {
    enum Timers { resurface = 1 };
    enum Operations { sink_op = 1 };
    int drown_delay = 680;
    rt::Ref<water1> water;

    kraken_platform1();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override { draw_self(); }
    void sink();
};

/// A marker over a platform: while the platform stands on it, a hero standing there makes it the point the water
/// returns him to, so that a fall never sets him down where a platform has sunk.
struct kraken_retract : rt::Instance {
    bool active = false;
    int grace = 0; // steps it stays active after its platform has gone
    double dest_x = 0, dest_y = 0;
    kraken_retract();
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};

/// A skull thrown up out of a breaking platform.
/// A head far off in the murk, darkened: decor a room places, which a chase clears away once it is over.
struct kraken_head_bg1 : rt::Instance {
    kraken_head_bg1();
    void on_create() override;
    void on_draw() override;
};

struct kraken_platform_skull : rt::Instance {
    double x_speed = 0, y_speed = 0, y_grav = 0.1;
    kraken_platform_skull();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};
