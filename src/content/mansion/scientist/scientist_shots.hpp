// What the scientist and his throne throw: orbs that drift to the arena's centre line and merge in pairs into a
// cluster of their colours, rising clusters that split into falling bombs, the green cluster that lands as a
// crawling fire, the homing cluster, the red cluster that ends the fight, and the stomp's shock waves.
// Everything here stands still while the monsters are paused.
#pragma once
#include "combat/breakable.hpp"
#include "content/mansion/effects.hpp"
#include "runtime/asset.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

inline const rt::Sprite spr_scientist_orb_green{"spr_scientist_orb_green"};
inline const rt::Sprite spr_scientist_orb_red{"spr_scientist_orb_red"};
inline const rt::Sprite spr_scientist_cluster{"spr_scientist_cluster"};
inline const rt::Sprite spr_scientist_cluster_bomb{"spr_scientist_cluster_bomb"};
inline const rt::Sprite spr_scientist_cluster_explosion{"spr_scientist_cluster_explosion"};
inline const rt::Sprite spr_scientist_cluster_green{"spr_scientist_cluster_green"};
inline const rt::Sprite spr_scientist_fire{"spr_scientist_fire"};
inline const rt::Sprite spr_scientist_cluster_homing{"spr_scientist_cluster_homing"};
inline const rt::Sprite spr_scientist_cluster_red{"spr_scientist_cluster_red"};
inline const rt::Sprite spr_scientist_wave_blast{"spr_scientist_wave_blast"};
inline const rt::Sound snd_scientist_combine{"snd_scientist_combine"};
inline const rt::Sound snd_scientist_orb_divide{"snd_scientist_orb_divide"};
inline const rt::Sound snd_master_explosion{"snd_master_explosion"};
inline const rt::Sound snd_crumble_1{"snd_crumble_1"};
inline const rt::Sound snd_explosion_alarm{"snd_explosion_alarm"};
inline const rt::Sound snd_big_impact2{"snd_big_impact2"};

namespace mansion {
/// The columns of the bombs of each cluster row, in the order they drop: row 2p is the left cluster of
/// pattern p, row 2p + 1 the right one.
inline constexpr std::array<std::array<int, 4>, 12> cluster_pos{{{0, 1, 2, 3},
                                                                 {10, 9, 8, 7},
                                                                 {0, 1, 2, 3},
                                                                 {5, 6, 7, 8},
                                                                 {10, 9, 8, 7},
                                                                 {5, 4, 3, 2},
                                                                 {3, 5, 7, 9},
                                                                 {2, 4, 6, 8},
                                                                 {7, 5, 3, 1},
                                                                 {10, 8, 2, 0},
                                                                 {0, 1, 10, 9},
                                                                 {3, 4, 7, 6}}};
/// The x of bomb column c in the view.
double cluster_column_x(int c);
/// The arena's centre line.
double centre_line();
} // namespace mansion

/// The parent of the two orbs: it first drifts away from the centre line, then turns and closes in on it,
/// rising while it moves, and stops 4 px short.
struct scientist_orb : rt::Instance {
    enum Timers { grow = 0 };
    double float_x = 0, float_y = 0;
    double speed = -0.8, speed_step = 0.02, speed_max = 1;
    double v_speed = -0.5;
    double centre = 0;
    int side = 1;
    rt::PartType trail;
    rt::PartEmitter se;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    static void setup(rt::ClassSetup& c);
    void touch_orb(scientist_orb& other);
    bool green() const;
};

struct scientist_orb_green : scientist_orb {
    scientist_orb_green();
    void on_create() override;
};

struct scientist_orb_red : scientist_orb {
    scientist_orb_red();
    void on_create() override;
};

/// A cluster rising to the top of the arena, where it splits into four bombs over its row's columns.
struct scientist_cluster : rt::Instance {
    enum Timers { grow = 0 };
    double float_y = 0;
    double v_speed = -1.5;
    int frame_speed = 4;
    int step_count = 0;
    int cluster_n = 0;
    int first_delay = 20, delay_step = 10;

    scientist_cluster();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void split();
};

/// One bomb of a split cluster: it slides over its column, flashes, falls and bursts on the first wall.
struct wall;
struct wall_stable;

struct scientist_cluster_bomb : rt::Instance {
    enum Timers { flash = 0, unflash = 1, drop = 2, expire = 3 };
    int x_pos = 0;
    bool falling = false;
    double fall = 0;

    scientist_cluster_bomb();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    static void setup(rt::ClassSetup& c);
    void touch_wall(wall& w);
};

/// A bomb's burst: a tall column of harm up from where it landed.
struct scientist_cluster_explosion : rt::Instance {
    int step_count = 0;
    int frame_speed = 3;

    scientist_cluster_explosion();
    void on_create() override;
    void on_step() override;
};

/// The green cluster: it swings out against its side, turns over and falls toward it, and lands as a fire.
struct scientist_cluster_green : breakable {
    int side = 1;
    double v_speed = -1.5, v_step = 0.05, v_max = 4;
    double h_speed = 0, h_step = 0, h_limit = 3;
    bool swinging = true;
    double float_x = 0, float_y = 0;
    int step_count = 0;
    rt::PartEmitter se;

    scientist_cluster_green();
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_clean_up() override;
    static void setup(rt::ClassSetup& c);
    void touch_wall(wall_stable& w);
};

/// The green fire: it crawls after the hero along the floor, burns whoever stands in it too long, and dies down.
struct scientist_fire : rt::Instance {
    double speed = 2, speed_limit = 2, steering = 0.1;
    int frame_speed = 3;
    int extra_cycles = 10;
    int step_count = 0;
    int contact = 0, contact_threshold = 3;
    double float_x = 0;
    rt::PartEmitter se;

    scientist_fire();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// The homing cluster: it swims after the hero, fastest when aimed at him, and slowly decays.
struct scientist_cluster_homing : breakable {
    enum Timers { contact_over = 0 };
    double heading = 0;
    double turn = 2.5, top_speed = 3.5, speed_factor = 0.02;
    int contact = 0, contact_threshold = 3;
    int decay = 270;
    int step_count = 0;
    double float_x = 0, float_y = 0;
    rt::PartEmitter se;

    scientist_cluster_homing();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_timer(int n) override;
    void take_damage() override;
    void on_destroy() override;
    void on_clean_up() override;
    /// Its speed for an angle `d` (0-180) between its heading and the hero.
    double speed_for(double d) const { return top_speed / (speed_factor * (d + 50)); }
};

/// The red cluster: it sinks onto the throne, counts down, blinks and explodes, and that ends the fight.
struct scientist_cluster_red : rt::Instance {
    enum Timers { after_burst = 0, fade = 1, leave = 2 };
    static constexpr int countdown_max = 120, blink_from = 60, after_bursts = 12;
    double v_speed = -0.5, v_step = 0.01, v_limit = 0.3;
    double float_y = 0;
    int countdown = 0;
    int bursts = 0;
    bool white = false;
    bool exploded = false;
    rt::PartEmitter se;

    scientist_cluster_red();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void explode();
};

/// The stomp's shock wave: it runs along the floor and hurts who it meets while it lasts.
struct scientist_wave_blast : rt::Instance {
    double speed = 6;
    int delay = 10, frame_speed = 2;
    int step_count = 0;

    scientist_wave_blast();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
