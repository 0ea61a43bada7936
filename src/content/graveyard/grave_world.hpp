// The graveyard's level pieces: carved faces in the walls that spit fire on a cycle, the fire they spit,
// floor vents that flare up on a timer, the green fire columns of a trap, the two exit doors that arenas
// open, and platforms that crumble when a monster's blow lands on them.
#pragma once
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

inline const rt::Sprite spr_grave_bg_face{"spr_grave_bg_face"};
inline const rt::Sprite spr_grave_bg_face_h{"spr_grave_bg_face_h"};
inline const rt::Sprite spr_grave_bg_face_flame{"spr_grave_bg_face_flame"};
inline const rt::Sprite spr_grave_floor_fire{"spr_grave_floor_fire"};
inline const rt::Sprite spr_grave_green_fire{"spr_grave_green_fire"};
inline const rt::Sprite spr_grave_platform_destructible1{"spr_grave_platform_destructible1"};

/// A face carved in the wall: shut, then its jaw drops and it spits a stream of flames for a while.
struct grave_bg_face : rt::Instance {
    enum Timers { switch_on = 0, face_the_mirror = 1, asleep = 8 };
    double timer1 = 60, timer2 = 30;
    bool on = true;
    bool active = true;
    int frame = 0;
    double flame_direction = 270, flame_speed = 4, flame_angle = 0;
    double x_shift = 0, y_shift = 4;
    rt::Voice fire_sound;
    rt::PartEmitter face_se;

    grave_bg_face();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void touch_activator(struct monster_activator&);
    void aim_emitter();
};

/// The same face turned sideways, spitting along the floor.
struct grave_bg_face_h : grave_bg_face {
    grave_bg_face_h();
    void on_create() override;
};

/// One flame of a face's stream: it flies, slows in the stone it hits, and burns the hero until it gutters.
struct grave_bg_face_flame : rt::Instance {
    enum Operations { launch_op = 0 };
    double attack_speed = 3, attack_dir = 270;
    int frame = 0, frame_speed = 3;
    double x_speed = 0, y_speed = 0;
    double float_x = 0, float_y = 0;

    grave_bg_face_flame();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void launch();
};

/// A vent in the floor that flares into a column of fire on a fixed cycle.
struct grave_floor_fire : rt::Instance {
    enum Timers { start_delay = 0 };
    int timer_start = 1, timer_delay = 150, timer_active = 90;
    int frame_speed = 4, threshold = 4, limit = 0;
    int frame = 0;
    bool active = false;

    grave_floor_fire();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    /// True while the image is one of the full flame's two.
    bool full_flame() const { return image >= frame_count() - 2; }
};

/// A column of green fire that a trap lights and puts out.
struct grave_green_fire : rt::Instance {
    bool active = false;
    int frame = 0, frame_speed = 7;

    grave_green_fire();
    void on_create() override;
    void on_step() override;
};

/// An arena's exit, shut until the fight is over; it leads on to the next room.
struct grave_door_exit2 : exit_door {
    void on_create() override;
};

/// The Baphometh arena's exit: on to the third graveyard, or to the warlock's jars while he is still locked.
struct grave_door_exitb : exit_door {
    void on_create() override;
};

/// A one-way ledge that crumbles away once a monster's blow lands on it.
struct grave_platform_destructible1 : platform_unstable {
    static constexpr double crumble_speed = 0.25; // images per step
    bool crumbling = false;
    int crumble_steps = 0;

    grave_platform_destructible1();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void touch_monster_hitbox(struct monster_hitbox&);
};

/// A piece of ledge that crumbles with a sound when something removes it.
struct grave_platform_destructible2 : platform_unstable {
    void on_destroy() override;
};
