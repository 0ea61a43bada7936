// The scenes in which heroes are won inside the missions: the caged cowgirl who shoots her way free, the reptile
// freed from her cage in the old house who comes back to save the hero, and the warlock released when three jars
// are broken and their flames gather at him. Each ends in the unlock window.
#pragma once
#include "combat/breakable.hpp"
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_cow_unlock{"spr_cow_unlock"};
inline const rt::Sprite spr_war_unlock{"spr_war_unlock"};
inline const rt::Sprite spr_war_stand{"spr_war_stand"};
inline const rt::Sprite spr_war_unlock_jar{"spr_war_unlock_jar"};
inline const rt::Sprite spr_war_unlock_flame{"spr_war_unlock_flame"};

inline const rt::Sprite spr_reptile_unlock0{"spr_reptile_unlock0"};
inline const rt::Sprite spr_reptile_unlock1{"spr_reptile_unlock1"};
// The reptile's own poses, which her scenes borrow.
inline const rt::Sprite spr_reptile_charge{"spr_reptile_charge"};
inline const rt::Sprite spr_reptile_charge_dash{"spr_reptile_charge_dash"};
inline const rt::Sprite spr_reptile_charge_attack{"spr_reptile_charge_attack"};
inline const rt::Sprite spr_reptile_charge_release{"spr_reptile_charge_release"};
inline const rt::Sprite spr_reptile_stand{"spr_reptile_stand"};
inline const rt::Sound snd_jump_down{"snd_jump_down"};

/// Opens the character-unlocked window for a hero at a scene's position; the scene's hold goes to the window,
/// which ends it as it closes.
void open_unlock_window(const rt::Instance& scene, int hero, Hold& hold);

/// The operation by which the reptile's scenes tell the house's arenas she is about: the mutant arena that she
/// will watch, the lift arena where she will come to the rescue.
enum ReptileStory { show_reptile_op = 0 };

namespace unlock {
/// Tells one of the house's arenas (by class name) that the reptile is about, when that arena is still waiting.
void tell_arena(const char* event);
/// Moves a scene figure toward a point; true once it is closer than the step, and then it stands on the point.
bool head_for(rt::Instance& self, double dest_x, double dest_y, double speed);
} // namespace unlock

struct cowgirl_unlock : rt::Instance {
    enum State { breathing = 0, fidget = 1, shot = 2, done = 3 };
    enum Timers { window = 0, leave = 1 };
    Hold hold;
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

/// The demo build's cowgirl, left in her room: she is gone at once, as a freed cowgirl is, and takes her layers
/// and the unstable wall beside her with her.
struct cowgirl_unlock_demo : rt::Instance {
    void on_create() override;
    void on_destroy() override;
    void on_draw() override {}
};

/// The demo build's reptile: only a demo trigger makes it, and no trigger of this build does.
struct reptile_unlock_demo : rt::Instance {
    void on_draw() override {}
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
    Hold hold;
    int delay_frame = 0, delay_frames = 15;
    bool rising = false;
    war_unlock() { sprite = spr_war_unlock; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_animation_end() override;
    void on_timer(int n) override;
};

/// The reptile's cage: one hit breaks it and lets her out.
struct reptile_unlock0 : breakable {
    enum Timers { idle = 0 };
    reptile_unlock0() { sprite = spr_reptile_unlock0; }
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void end_hit_flash() override;
};

/// The freed reptile: she stumbles out, gets her breath, stares, and leaps away into the dark below.
struct reptile_unlock1 : rt::Instance {
    enum State { stumbling = 0, breathing = 1, staring = 2, leaping = 3, landed = 4, running_off = 5 };
    Hold hold;
    int state = stumbling;
    int breathe_cycles = 3, fall_speed = 6, breathe_speed = 45, stare_speed = 15, frame = 0;
    double dest_x = 576, dest_y = 944;
    double jump_speed_max = 6, jump_speed = 6;
    bool second_jump = false;
    reptile_unlock1() { sprite = spr_reptile_unlock1; }
    void on_create() override;
    void on_step() override;
    void on_destroy() override;

private:
    void leap();
};

/// The reptile on the ledge, watching the hero fight the mutants until the arena sends her on.
struct reptile_unlock2 : rt::Instance {
    enum State { coming_down = 0, watching = 1, leaving = 2 };
    int state = coming_down;
    double dest_x = 1488, dest_y = 512;
    double jump_speed = 4;
    int frame = 0, jump_frames = 10;
    bool jump_up = false;
    void on_create() override;
    void on_step() override;
};

/// The rescue: she drops on the elite cacodemon from the top of the view, mauls it to death and leaps back.
struct reptile_unlock3 : rt::Instance {
    enum State { poised = 0, mauling = 1, leaping_back = 2, standing = 3 };
    enum Timers { window = 0, leave = 1 };
    Hold hold;
    int state = poised, frame = 0;
    int jump_delay = 60, pounce_speed = 2, pounce_side = 1, release_frame_speed = 8;
    double jump_speed = 6, release_x_speed = 4, release_y_speed = 0;
    double dest_x = 0, dest_y = 0;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

private:
    void maul();
    void leap_back();
};
