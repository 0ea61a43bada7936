// The ghost train: the boss under the Ghost Town is the train itself. Its arena is the inside of one of its cars,
// gone to flesh: two rows of spikes in the ceiling and the floor, three mouths in the far wall out of which its
// face or its spawners come, and a mouth at each end that lunges down the car on a long gullet. The director runs
// the fight from fixed order tables; only the face can be hurt. Its death turns the car back into the ruined
// station it came to, step by step, and opens a way out.
#pragma once
#include "combat/boss_bar.hpp"
#include "combat/monster.hpp"
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

inline const rt::Sprite spr_train_monster_idle{"spr_train_monster_idle"};
inline const rt::Sprite spr_train_monster_idle_w{"spr_train_monster_idle_w"};
inline const rt::Sprite spr_train_monster_attack{"spr_train_monster_attack"};
inline const rt::Sprite spr_train_monster_attack_w{"spr_train_monster_attack_w"};
inline const rt::Sprite spr_train_monster_corpse{"spr_train_monster_corpse"};
inline const rt::Sprite spr_train_door_mouth_idle{"spr_train_door_mouth_idle"};
inline const rt::Sprite spr_train_door_mouth_open{"spr_train_door_mouth_open"};
inline const rt::Sprite spr_train_side_mouth_idle{"spr_train_side_mouth_idle"};
inline const rt::Sprite spr_train_side_mouth_attack{"spr_train_side_mouth_attack"};
inline const rt::Sprite spr_train_side_mouth_chomp{"spr_train_side_mouth_chomp"};
inline const rt::Sprite spr_train_side_mouth_body{"spr_train_side_mouth_body"};
inline const rt::Sprite spr_train_spike_idle{"spr_train_spike_idle"};
inline const rt::Sprite spr_train_spike_attack{"spr_train_spike_attack"};
inline const rt::Sprite spr_train_spike_attack_highlight{"spr_train_spike_attack_highlight"};
inline const rt::Sprite spr_train_worm{"spr_train_worm"};
inline const rt::Sprite spr_train_mouth_spawner{"spr_train_mouth_spawner"};
inline const rt::Sprite spr_train_hole{"spr_train_hole"};
inline const rt::Sprite spr_train_spawner_hitbox{"spr_train_spawner_hitbox"};
inline const rt::Sprite spr_train_eyeball{"spr_train_eyeball"};
inline const rt::Sprite spr_train_cell{"spr_train_cell"};
inline const rt::Sprite spr_train_blob{"spr_train_blob"};
inline const rt::Sprite spr_train_blob_explode{"spr_train_blob_explode"};
inline const rt::Sprite spr_train_arena_picture{"spr_train_arena_picture"};

struct train_monster;
struct train_spike;
struct train_door_mouth;
struct train_side_mouth;

/// The invisible director of the fight.
struct train_control : rt::Instance {
    enum Timers { opening = 0, strike = 1, door_spawn = 2, mouth_attack = 3, sweep = 4, order_a = 5, order_b, order_c };
    static constexpr int columns = 20, door_count = 3;
    static constexpr double x_mid = 192;
    static constexpr std::array<std::array<int, columns>, 3> spike_pattern{{
        {1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1},
        {1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1},
    }};
    // What comes out of each door mouth, left to right: 0 the face, 1 a worm, 2 an eyeball spawner, 3 a hole.
    static constexpr std::array<std::array<int, door_count>, 8> spawn_pattern{{
        {1, 0, 1},
        {3, 1, 0},
        {0, 1, 3},
        {0, 1, 2},
        {2, 1, 0},
        {0, 2, 3},
        {3, 2, 0},
        {2, 0, 2},
    }};

    rt::Ref<train_monster> monster;
    int phase = 1;
    std::array<std::array<rt::Ref<train_spike>, 2>, columns> spike_array{};
    bool spike_homing = true;
    static constexpr int spike_strikes_max = 3; // strikes of the fight's first series
    int spike_strikes = spike_strikes_max;
    bool first_spike = true;
    int all_spike_side = 0;
    int sweep_gap = 10;
    bool double_spikes = false;
    std::array<rt::Ref<train_door_mouth>, door_count> door_array{};
    bool first_monster = true;
    int spawn_pattern_current = -1;
    rt::Ref<train_side_mouth> mouth1, mouth2, current_mouth;
    bool first_mouth = true;
    int mouth_attacks = 1;
    static constexpr int mouth_attacks_max = 5;
    std::array<double, mouth_attacks_max> destinations{-1, -1, -1, -1, -1};
    int order_pattern = order_a;
    int order_pattern_n = 0;
    bool pattern_random = true;
    rt::Ref<> bar_opening;

    train_control() { visible = false; }
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;

    /// The timer of the order table being followed: an attack that ends arms it again.
    void resume_order(int steps) { timers[order_pattern] = steps; }
    /// The column whose upper spike is horizontally nearest x (the left one of two equally near).
    int nearest_column(double x) const;
    /// The row of the next door spawn after `last`, in the given phase (the first spawn takes row 0).
    static int next_spawn_row(int last, int phase);
    /// Every timer of the fight off: the boss is dead.
    void stand_down();

private:
    void gather();
    void run_order();
    void strike_series();
    void spawn_at_doors();
    void side_mouth_attack();
    void spike_sweep();
    bool minions_flying() const;
    bool mouths_idle() const;
};

/// The face of the train, the only part that can be hurt. It waits outside the arena until a door mouth gives
/// it out, idles there, laughs to set off the spawners beside it and draws back in when its door closes.
struct train_monster : monster {
    enum State { idle = 0, laughing = attacking };
    static constexpr int idle_cd_max = 360, attack_max = 120, door_close_cd = 45;
    int idle_cd = 0;
    int attack_count = 0;
    int phase = 1;

    train_monster();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_destroy() override;
    void take_damage() override;

    /// The director moves it into a door mouth: it idles there from its first step.
    void come_out_at(double at_x, double at_y);

private:
    void laugh();
};

/// The bar of the fight: it follows the face while the face is hurt, and breaks up when it is gone.
struct train_hp_bar : boss_hp_bar {
    void on_create() override;
    bool following() const override;

protected:
    void follow_health() override;
};

/// What the face leaves: it screams and bleeds, clears the minions, and collapses while the car around it turns
/// back, step by step, into the station; then the way out opens.
struct train_monster_corpse : rt::Instance {
    enum Timers { open_way = 0 };
    int frame = 0;
    int scream_cycle = 20;
    int scream_speed = 8; // steps per picture of a scream
    int transform = 0;
    bool active = true;
    rt::Layer monster_effects_layer;
    rt::PartEmitter blood;

    train_monster_corpse();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;

private:
    void scream();
    void collapse();
    void transformation(int n);
    void bleed_burst();
};

/// A mouth in the far wall: it opens to give out the face or a spawner, and takes back what is in it as it shuts.
struct train_door_mouth : rt::Instance {
    enum Timers { open_timer = 0, close_timer = 1 };
    enum State { closed = 0, opening = 3, closing = 4, open = 5 };
    int frame = 0;
    int idle_speed = 30;
    static constexpr int open_speed = 4;
    int state = closed;
    bool active = true;

    train_door_mouth();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    /// The frame shown, which the spawners in it read.
    int shown_frame() const { return static_cast<int>(image); }
    int last_frame() const;

private:
    void shut_on_what_is_inside();
};

/// A mouth at an end of the car: on the director's order it winds up, lunges down the car to its first target
/// and chomps its way from target to target, and home. Its gullet stretches behind it with a wall that pushes.
struct train_side_mouth : rt::Instance {
    enum Timers { make_wall = 0 };
    enum State { idle = 0, wind_up = 5, lunge = 6, chomp_in_place = 7, slide = 8 };
    static constexpr int destinations = 6;
    static constexpr double fast_x_speed = 4, slow_x_speed = 1;
    static constexpr int attack_start = 20, attack_speed = 5, pause_frames = 40, chomp_speed = 5;
    int frame = 0;
    int idle_speed = 20;
    int move_side = 1;
    double float_x = 0;
    rt::Ref<> wall;
    int state = idle;
    std::array<double, destinations> destination_x{-1, -1, -1, -1, -1, -1};
    int destination_current = 0;
    bool go_home = false;
    bool follow = false;
    bool active = true;

    train_side_mouth();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    /// Starts an attack from where it stands, with the targets written into `destination_x`.
    void chomp();
    /// Back at its start, at once, its wall with it (the boss's death).
    void send_home();
    double current_target() const;

private:
    void set_x(double nx);
    void bite();
    void point_at(double target) { move_side = target < float_x ? -1 : 1; }
};

/// A spike of the floor or the ceiling: told a delay, it warns by lighting the picture under it, then strikes.
struct train_spike : rt::Instance {
    enum State { idle = 0, striking = 5 };
    static constexpr int attack_speed = 5, attack_start = 32, attack_blink = 24;
    static constexpr int hurts_from = 57, hurts_to = 81; // the strike's steps on which it hurts (frames 6 to 10)
    int idle_speed = 20;
    int idle_frame = 0;
    int attack_delay = 0;
    int attack_frame = 0;
    int state = idle;
    bool active = true;
    // The warning's light: its shape, drawn at (highlight_x, highlight_y) on a surface the spike's size made for
    // each warning frame, lets the picture under the spike show brightened.
    rt::Sprite highlight_sprite = spr_train_spike_attack_highlight;
    int highlight_frames = 1;
    double highlight_x = 0, highlight_y = 30;
    rt::Surface highlight_surface;

    train_spike();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    bool warning() const { return state == striking && attack_frame >= 4 && attack_frame < attack_blink; }
    bool hurting() const { return state == striking && attack_frame >= hurts_from && attack_frame <= hurts_to; }
};

/// The one-hp thing in front of a spawner: a blow on it sets the spawner off.
struct train_spawner_hitbox : breakable {
    train_spawner_hitbox();
    void on_create() override;
    void take_damage() override;
};

/// The spawners that come out of the door mouths. Set off, each spits its minions.
struct train_spawner : rt::Instance {
    enum State { idle = 0, resting = 4, spitting = 5 };
    enum Operations { set_off_op = 0 };
    int frame = 0;
    int state = idle;
    int idle_speed = 20;
    int idle_frames = 4;
    int spit_from = 4;
    bool hit = false;
    int hit_frames = 0;
    bool held_by_door = true;

    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void set_off();

protected:
    virtual void flash_over() { frame = 0; }
    virtual void spit() {}
    virtual void rest() {}
    void idle_animation();
    void hold_while_door_opens();
    int last_frame() const { return frame_count() - 1; }
};

/// Spits a handful of maggots, once.
struct train_worm : train_spawner {
    rt::PartEmitter se;
    train_worm();
    void on_create() override;
    void on_clean_up() override;

protected:
    void spit() override;
    void rest() override;
};

/// Spits bouncing eyeballs, fast at first, then slowly.
struct train_eyeball_spawner : train_spawner {
    int fast_eyeballs = 3;
    static constexpr int fast_eyeball_speed = 15, eyeball_speed = 120;
    double eye_x_speed_mult = 0.3;
    train_eyeball_spawner();
    void on_create() override;

protected:
    void flash_over() override;
    void spit() override;
    void rest() override;
};

/// Throws cells that drift to a stop and dash at the hero, at ever longer intervals.
struct train_hole : train_spawner {
    int cell_speed = 40;
    int cells_spawned = 0;
    train_hole();
    void on_create() override;

protected:
    void spit() override;
    void rest() override;
};

/// The small minions: one hp, summoned, floating; they hurt a hero who stays on them four steps in a row.
struct train_minion : monster {
    int frame = 0;
    int limit = 0;
    static constexpr int threshold = 4;
    bool spent = false; // it burst or blew up by its own rule (on the hero, a wall, its clock), not to a blow
    double h_move = 0, v_move = 0;
    rt::PartEmitter se;

    void on_create() override;
    void on_clean_up() override;
    void on_destroy() override;

protected:
    /// The contact rule: true when this step's contact hurt the hero (and burst the minion).
    bool contact();
    void burst()
    {
        spent = true;
        deliver(1, 0);
    }
};

struct train_eyeball : train_minion {
    enum Timers { burst_timer = 0 };
    enum State { inert = 0, flight = 1, appearing = 3, floor_hop = 4 };
    static constexpr double v_move_max = 3, v_gravity = 0.1;
    static constexpr int floor_frames = 36; // steps it sits where it fell before it hops up again
    bool bonk = false;
    train_eyeball();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

private:
    void play_bonk();
};

struct train_cell : train_minion {
    enum State { drift = 0, dash = 1, appearing = 3, inert = 4 };
    static constexpr double move_speed_max = 3.6, slowdown = 0.95, slow_limit = 0.05;
    double move_speed = 0;
    double homing_angle = 0;
    train_cell();
    void on_create() override;
    void on_step() override;

private:
    void trail(double from_x, double from_y);
};

/// An acid blob that falls, sticks where it lands and bursts. The fight makes none; the boss's death clears any.
struct train_blob : train_minion {
    enum State { falling = 1, stuck = 4, bursting = 5 };
    static constexpr double v_move_max = 2, v_gravity = 0.05, explode_radius = 4.5;
    bool explode = false;
    int explode_frame = 0;
    bool was_rising = false;
    train_blob();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
};

/// A still picture of the arena on one of its named layers; the corpse's steps show and hide those layers.
struct train_arena_picture : rt::Instance {
    train_arena_picture() { sprite = spr_train_arena_picture; }
    void on_create() override;
};
