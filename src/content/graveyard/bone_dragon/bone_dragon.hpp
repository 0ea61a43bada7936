// The bone dragon, the Burial Grounds' last boss: a rig of bones hung over a one-screen arena. The head alone
// takes hits; it breathes sweeping fire and bites. The rib cage fires lasers from its eight skulls, two wings
// stab whoever stands under them, and two arms close the arena's sides. Twice the dragon withdraws behind its
// eyes, its face breathes a beam down the middle that sets the floor ablaze, and at half health two tethered
// skulls rise to guard it. Killed, it collapses and leaves its heart, which drops, bounces and ends the mission.
//
// The control gives its orders as digit strings: a head command is a speed digit, a chain digit, then one
// pair of three-digit angles (start, end) per sweep; a rib string is a speed digit, then one digit per laser
// (1-8 a skull, 9 the skull whose laser strikes nearest the hero).
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/grave_sounds.hpp"
#include "core/hold.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/props.hpp"

#include <array>
#include <string>

inline const rt::Sprite spr_bonedragon_head{"spr_bonedragon_head"};
inline const rt::Sprite spr_bonedragon_head_w{"spr_bonedragon_head_w"};
inline const rt::Sprite spr_bonedragon_jaw{"spr_bonedragon_jaw"};
inline const rt::Sprite spr_bonedragon_jaw_w{"spr_bonedragon_jaw_w"};
inline const rt::Sprite spr_bonedragon_back1{"spr_bonedragon_back1"};
inline const rt::Sprite spr_bonedragon_back2{"spr_bonedragon_back2"};
inline const rt::Sprite spr_bonedragon_pattern{"spr_bonedragon_pattern"};
inline const rt::Sprite spr_bonedragon_ribs{"spr_bonedragon_ribs"};
inline const rt::Sprite spr_bonedragon_rib2{"spr_bonedragon_rib2"};
inline const rt::Sprite spr_bonedragon_rib3{"spr_bonedragon_rib3"};
inline const rt::Sprite spr_bonedragon_rib4{"spr_bonedragon_rib4"};
inline const rt::Sprite spr_bonedragon_arm{"spr_bonedragon_arm"};
inline const rt::Sprite spr_bonedragon_skull1{"spr_bonedragon_skull1"};
inline const rt::Sprite spr_bonedragon_skull2{"spr_bonedragon_skull2"};
inline const rt::Sprite spr_bonedragon_skull3{"spr_bonedragon_skull3"};
inline const rt::Sprite spr_bonedragon_skull4{"spr_bonedragon_skull4"};
inline const rt::Sprite spr_bonedragon_targetting_particle{"spr_bonedragon_targetting_particle"};
inline const rt::Sprite spr_bonedragon_body{"spr_bonedragon_body"};
inline const rt::Sprite spr_bonedragon_leg{"spr_bonedragon_leg"};
inline const rt::Sprite spr_bonedragon_eyes{"spr_bonedragon_eyes"};
inline const rt::Sprite spr_bonedragon_face{"spr_bonedragon_face"};
inline const rt::Sprite spr_bonedragon_beam{"spr_bonedragon_beam"};
inline const rt::Sprite spr_bonedragon_beam_end{"spr_bonedragon_beam_end"};
inline const rt::Sprite spr_bonedragon_fire{"spr_bonedragon_fire"};
inline const rt::Sprite spr_bonedragon_flamethrower_fire{"spr_bonedragon_flamethrower_fire"};
inline const rt::Sprite spr_bonedragon_heart{"spr_bonedragon_heart"};
inline const rt::Sprite spr_bonedragon_armor{"spr_bonedragon_armor"};
inline const rt::Sprite spr_bonedragon_back_fall{"spr_bonedragon_back_fall"};
inline const rt::Sprite spr_bonedragon_wing{"spr_bonedragon_wing"};
inline const rt::Sprite spr_bonedragon_wing2{"spr_bonedragon_wing2"};
inline const rt::Sprite spr_bonedragon_wing3{"spr_bonedragon_wing3"};
inline const rt::Sprite spr_bonedragon_wing4{"spr_bonedragon_wing4"};
inline const rt::Sprite spr_bonedragon_arm_move{"spr_bonedragon_arm_move"};

inline const rt::Sound snd_enemy_inhale_2{"snd_enemy_inhale_2"};
inline const rt::Sound snd_master_scream{"snd_master_scream"};
inline const rt::Sound snd_bonedragon_in{"snd_bonedragon_in"};
inline const rt::Sound snd_bonedragon_out{"snd_bonedragon_out"};
inline const rt::Sound snd_big_fire{"snd_big_fire"};
inline const rt::Music msc_action_boss2{"msc_action_boss2"};

struct bonedragon_head;
struct bonedragon_ribs;

namespace bone_dragon {
/// The parts of the rig, if they are here.
bonedragon_head* head();
bonedragon_ribs* ribs();
/// Whether the hero stands right of the middle of the room (a hero on the middle line is left).
bool hero_right();
/// The fade of a rig piece: the palette row for its fade counter (60 faded out, 0 shown).
rt::PaletteRow fade_row(int pattern_frame);
/// Hurts the hero if he touches `self`.
void hurt_on_touch(const rt::Instance& self);
/// Moves `value` by `step` toward `target`, landing on it.
double approach(double value, double target, double step);
} // namespace bone_dragon

// ---- The director

/// Runs the intro, then every attack, in patterns that hand over to each other at random within a fixed graph;
/// withdraws the dragon at 70 % and 40 % of its health and, at half, calls two skulls and quickens.
struct bonedragon_control : boss_fight<bonedragon_head> {
    enum Timers {
        fight_start = 0,
        opening = 1,
        after_interlude = 2,
        lasers_and_bites = 3,
        thrust_and_lasers = 4,
        triple_sweeps = 5,
        second_opening = 6,
        zoned = 7,
        interlude_start = 8,
        interlude_end = 9,
        crossfire = 10,
        behold = 11
    };
    int step = 0;
    int seed = 0;
    int phase = 0;
    int flames = 2;
    double threshold1 = 0.7, threshold2 = 0.4, threshold3 = 0.5;
    int bite_time = 150;
    int lazer_time = 20;
    rt::Ref<monster_appear> monster;

    const boss_fight_settings& settings() const override;
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_step() override {}

    /// After a pattern's step: a flame interlude if the health calls for one, else the next pattern once this
    /// one is past its last step.
    void pattern_switch(int steps, int next_a, int next_b, int own);

private:
    void run_pattern(int n);
    void head_command(const char* command);
    void rib_sequence(const std::string& sequence);
    void start_interlude();
    void end_interlude();
    bool below(double threshold) const;
};

// ---- The head

struct bonedragon_jaw : rt::Instance {
    rt::Ref<bonedragon_head> head;
    bonedragon_jaw();
    void on_draw() override;
};

/// The head: it aims at the hero, sweeps fire and bites as ordered, withdraws and returns, and dies.
struct bonedragon_head : breakable_bone {
    enum State { idle = 0, flame_charge = 2, bite_windup = 3, flame_sweep = 5, bite_lunge = 6, roar = 7, throes = 8 };
    enum Operations { collapse_op = breakable::first_child_op };
    static constexpr int rest_frame = 8; // straight down

    int state = roar;
    int state_counter = 0;
    bool active = false;
    int pattern_frames = 60, pattern_frame = 60;
    int attack_dir = 270;
    int idle_speed = 5, turning_speed = 3;
    int attack_speed = 6, attack_chain = 0, attack_start = 0, attack_end = 0;
    std::string attack_command;
    bool attack_finished = false;
    int bites = 0;
    double bite_x = 0, bite_y = 0;
    int bite_speed = 60;
    int start_wiggle = 1;
    bool death_highlight = false;
    bool dying = false; // the killing hit has come: later hits change nothing
    double x_shift = 0;
    int jaw_y_start = 6, jaw_y = 6;
    rt::Ref<bonedragon_jaw> jaw;
    rt::PartEmitter attack_se;
    Hold hold; // the run stands from the killing hit to the victory

    bonedragon_head();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;

    int frame() const;
    bool hidden() const { return y < 0; }
    double rest_y() const { return ystart; }

private:
    void aim_idle(bool reset_counter);
    void read_command();
    void charge();
    void sweep();
    void bite_windup_step();
    void bite_lunge_step();
    void roar_step();
    void throes_step();
    void withdraw();
    void die();
    void collapse();
    void rise_by(int px, int limit);
    void flame_particles(rt::PartType type, double lo, double hi);
};

// ---- The chest

/// A skull of the rib cage: it aims a line at its spot of the floor and then strikes it with lightning.
struct bonedragon_rib_skull : rt::Instance {
    static constexpr int strike = 56;
    double target_x = 0, target_y = 0;
    int frame = 0, frame_speed = 8;
    double snd_pitch = 1;
    rt::PartEmitter se1, se2;

    bonedragon_rib_skull();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    double line_x() const { return x + 7 * xscale; }
    double line_y() const { return y + 7; }
};

/// The rib cage: the rig of loose ribs and upper arms that sinks with the head, and the eight laser skulls.
struct bonedragon_ribs : rt::Instance {
    enum Operations { stop_lasers_op = 0 };
    struct spot {
        double dx, dy;
        rt::Sprite skull;
        double target_x;
    };
    std::string attack_sequence;
    int attack_speed = 0;
    int speed_multiplier = 20;
    int attack_skull = 0;
    int frame = 0;
    double default_y = 0;
    rt::Ref<rt::Instance> target_y;
    std::array<rt::Ref<bonedragon_rib_skull>, 8> skull;
    std::array<spot, 8> skull_array{};
    bool active = false;
    int pattern_frames = 60, pattern_frame = 60;
    double y_mult1 = 0.5, y_mult2 = 0.75, y_mult3 = 0.5, y_mult4 = 0.25, y_mult_a = 0.1;

    bonedragon_ribs();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;

    /// The spot (0-7) whose laser strikes nearest the hero; spot 4 is never chosen.
    static int nearest_spot(double hero_x, double room_width);
    double left_edge_offset() const;

private:
    void fire();
    double followed_shift() const;
};

/// The trunk and legs behind the cage, following the head (the heart after the collapse).
struct bonedragon_body : rt::Instance {
    double default_y = 0;
    rt::Ref<rt::Instance> target_y;
    double floor_y = 0;
    double y_mult_b = 0.4;

    bonedragon_body();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// ---- Between appearances

/// The eyes in the dark: they bring the dragon up, or, when it has withdrawn, close, rise and turn into its face.
struct bonedragon_eyes : rt::Instance {
    enum Timers { show = 0 };
    bool in = false, out = false;
    int frame = 0, frame_speed = 20, frame_pause = 30;
    double y_out = 54, y_in = 80;
    double arm_y = 0;
    int face_delay = 0;

    bonedragon_eyes();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
};

/// The intro's eyes, placed in the room hidden until the control shows them.
struct bonedragon_eyes_start : bonedragon_eyes {
    void on_create() override;
};

/// The dragon's face: it opens, breathes the beam and closes into a new pair of eyes.
struct bonedragon_face : rt::Instance {
    int frame = 0, frame_speed = 5;
    bool forward = true, backward = false;
    rt::Ref<rt::Instance> beam;

    bonedragon_face();
    void on_step() override;
    void on_draw() override;
};

/// The face's beam down the middle of the arena; as it ends it sets a line of the floor ablaze.
struct bonedragon_beam : rt::Instance {
    int cycles = 5;
    int frame = 0, frame_speed = 3;
    double fire_y = 0;
    rt::Layer fire_layer;

    bonedragon_beam();
    void on_create() override;
    void on_step() override;
};

/// Fire on the floor: it burns for `cycles` loops of its first four pictures, then dies into harmless embers.
struct bonedragon_fire : rt::Instance {
    int cycles = 4;
    int frame = 0, frame_speed = 4;
    rt::PartEmitter se;

    bonedragon_fire();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    bool burning() const;
};

/// A flame bolt of the dragon's and the skulls' breath: it flies, slides to rest on a floor and keeps a fire
/// lit under it while it lives.
struct bonedragon_flamethrower_fire : rt::Instance {
    enum Operations { launch_op = 0 };
    double attack_speed = 3;
    double attack_dir = 270;
    int frame = 0, frame_speed = 3;
    double x_speed = 0, y_speed = 0;
    double float_x = 0, float_y = 0;
    rt::Ref<bonedragon_fire> fire;
    rt::Layer fire_layer; // none: the fire goes at depth 90

    bonedragon_flamethrower_fire();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void launch();
};

// ---- The limbs

/// A wing: it guards the column under it, rises with a white flash and stabs down to the floor.
struct bonedragon_wing : rt::Instance {
    enum State { idle = 0, stab_return = 3, stab = 4, warning = 5 };
    int frame = 0, frame_activate = 30, frame_out = 30, frame_warning = 20;
    double target_x_min = 0, target_x_max = 0, target_y = 0;
    double x_default = 0, y_default = 0;
    double float_x = 0, float_y = 0;
    double y_speed = 0;
    int state = idle;
    bool active = false;
    int pattern_frames = 60, pattern_frame = 60;
    bool dead = false;
    std::array<std::pair<double, double>, 3> anchor{};
    double y_mult2 = 0.7, y_mult3 = 1.1, y_mult4 = 0.8;
    rt::PartEmitter se1;

    bonedragon_wing();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    bool hero_in_column() const;

private:
    void act();
};

/// An arm breaking out of the ground (or going back in): it hurts and shoves the hero toward the middle while it
/// stands, and holds an unseen wall that closes the arena's side.
struct bonedragon_arm_move : rt::Instance {
    int frame = 0, frame_speed = 9;
    bool in = true, out = false;
    bool active = false;
    rt::Ref<rt::Instance> wall;

    bonedragon_arm_move();
    void on_step() override;
    double wall_x() const { return x + 4 * xscale; }
    double wall_y() const { return box().top + 4; }
};

/// An arm at rest beside the arena; it goes back into the ground when the dragon withdraws.
struct bonedragon_arm_stable : rt::Instance {
    enum Operations { release_op = 0 };
    bonedragon_arm_stable();
    void on_create() override;
    void on_user(int n) override;
};

// ---- The end

/// The dragon's heart, left hanging where the head was: it drops, bounces, and leads on to the victory. Nothing
/// the hero does can break it.
struct bonedragon_heart : rt::Instance {
    enum State { hanging = 0, falling = 4 };
    enum Timers { fade = 0, leave = 1 };
    double x_shift = 0;
    double y_ground = 0;
    int y_dir = 1;
    bool first_pass = true;
    int idle_time = 150;
    int state = hanging;
    int state_counter = 0;
    rt::Ref<rt::Instance> armor;
    Hold hold;

    bonedragon_heart();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

/// The bone plate over the heart.
struct bonedragon_armor : breakable_bone {
    bonedragon_armor();
    void on_create() override;
};

/// A piece of the back falling away at the collapse.
struct bonedragon_back_fall : rt::Instance {
    bonedragon_back_fall();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

// ---- The skulls that guard it

struct bone_skull_spine1 : rt::Instance {
    rt::Ref<bone_skull_spine1> child_object;
    bone_skull_spine1();
    void on_timer(int n) override;
    void on_destroy() override;
};

/// A flying skull on a spine tethered where it rose: it drifts about the hero within its leash, dashes to a
/// free spot now and then, and breathes the dragon's fire at him.
struct bone_skull : monster {
    enum State { drift = 0, flame = attacking, dash = first_own_state + 2 };
    double chase_cd_max = 120, chase_cd = 120;
    double chase_distance_x = 120, chase_distance_y = 50;
    double tp_cd_max = 300, tp_cd = 0;
    double tp_x_speed = 0, tp_y_speed = 0;
    int tp_speed = 12;
    double my_speed = 0.2;
    int attack_speed = 5;
    double attack_dir = 0;
    rt::Voice attack_sound;
    std::array<rt::Ref<bone_skull_spine1>, 10> spine;
    double spine_sin = 0, spine_sin_delta = 15;
    rt::PartEmitter attack_se;
    bool three_quarter = false;

    bone_skull();
    void on_create() override;
    void on_destroy() override;
    void end_hit_flash() override;
    void on_clean_up() override;
    void act() override;

private:
    void look();
    void move_spine();
    void drift_step();
    void flame_step();
    void dash_step();
    bool try_dash();
    bool sight_to_hero() const;
};

struct bone_skull_appear0 : monster_appear {
    void on_create() override;
    void on_timer(int n) override;
};

/// The intro room's marker: seen from the start, quicker to rise, and it sounds as the skull comes up.
struct bone_skull_appear1 : bone_skull_appear0 {
    void on_create() override;
};
