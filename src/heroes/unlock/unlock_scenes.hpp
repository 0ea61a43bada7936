// The scenes in which heroes are won inside the missions: the caged cowgirl who shoots her way free, and the
// warlock released when three jars are broken and their flames gather at him. Each ends in the unlock window.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_cow_unlock{"spr_cow_unlock"};
inline const rt::Sprite spr_war_unlock{"spr_war_unlock"};
inline const rt::Sprite spr_war_stand{"spr_war_stand"};
inline const rt::Sprite spr_war_unlock_jar{"spr_war_unlock_jar"};
inline const rt::Sprite spr_war_unlock_flame{"spr_war_unlock_flame"};

/// Opens the character-unlocked window for a hero at a scene's position.
void open_unlock_window(const rt::Instance& scene, int hero);

struct cowgirl_unlock : rt::Instance {
    enum State { breathing = 0, fidget = 1, shot = 2, done = 3 };
    enum Timers { window = 0, leave = 1 };
    int state = breathing, frame = 0;
    int idle_speed1 = 8, idle_speed2 = 30, idle_cycle = 0, idle_cycles = 5, shot_delay = 30;
    bool unlock = false;
    double view_r_temp = 0;
    cowgirl_unlock() { sprite = spr_cow_unlock; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

/// Her shot through the cage bars: a muzzle flash that burns out.
struct cowgirl_unlock_shot : rt::Instance {
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

struct war_unlock_jar : breakable {
    double flame_dest_x = 0, flame_dest_y = 0;
    int idle_speed = 40, frame = 0;
    war_unlock_jar() { sprite = spr_war_unlock_jar; }
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
};

struct war_unlock_flame : rt::Instance {
    enum Timers { turn = 0 };
    bool idle = false;
    double dest_x = 0, dest_y = 0, speed_max = 1.5, speed_incr = 0.1;
    int idle_speed = 40, counter = 0;
    double last_x = 0, last_y = 0;
    war_unlock_flame() { sprite = spr_war_unlock_flame; }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
};

struct war_unlock : rt::Instance {
    enum Timers { window = 0, check = 1 };
    int delay_frame = 0, delay_frames = 15;
    bool rising = false;
    war_unlock() { sprite = spr_war_unlock; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_animation_end() override;
    void on_timer(int n) override;
};
