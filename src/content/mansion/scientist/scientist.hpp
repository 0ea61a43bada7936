// The Supervisor, the last boss of the mansion: a flying scientist who stomps, casts orbs and clusters, and
// sits on his throne between phases. Damage never kills him; only the red cluster of his last cast ends him.
// Which action comes next is the sequencer's (scientist_actions.cpp); the throne is scientist_sit.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/monster.hpp"

struct scientist_sit;

inline const rt::Sprite spr_scientist_fly_idle_f{"spr_scientist_fly_idle_f"};
inline const rt::Sprite spr_scientist_fly_idle_f_w{"spr_scientist_fly_idle_f_w"};
inline const rt::Sprite spr_scientist_fly_idle_34{"spr_scientist_fly_idle_34"};
inline const rt::Sprite spr_scientist_fly_idle_34_w{"spr_scientist_fly_idle_34_w"};
inline const rt::Sprite spr_scientist_sit_down{"spr_scientist_sit_down"};
inline const rt::Sprite spr_scientist_sit_down_w{"spr_scientist_sit_down_w"};
inline const rt::Sprite spr_scientist_attack_down{"spr_scientist_attack_down"};
inline const rt::Sprite spr_scientist_attack_down_w{"spr_scientist_attack_down_w"};
inline const rt::Sprite spr_scientist_fly_cast{"spr_scientist_fly_cast"};
inline const rt::Sprite spr_scientist_fly_cast_w{"spr_scientist_fly_cast_w"};
inline const rt::Sprite spr_scientist_afterimage_palette{"spr_scientist_afterimage_palette"};
inline const rt::Sound snd_scientist_orb_cast1{"snd_scientist_orb_cast1"};
inline const rt::Sound snd_scientist_orb_cast2{"snd_scientist_orb_cast2"};
inline const rt::Sound snd_stone_impact{"snd_stone_impact"};

struct scientist : monster {
    enum State { hover = 0, fly = moving_state, stand_up = 3, sit_down = 4, stomp = attacking, cast = second_attack };
    /// What a cast makes: a green orb left and a red one right, two clusters, or two green orbs.
    enum Cast { green_and_red = 1, two_clusters = 2, two_greens = 3 };
    static constexpr int frame_steps = 6; // steps per frame of the sit-down, stomp and cast
    static constexpr int patterns = 6;    // cluster patterns of cluster_pos, two rows each

    int phase = 1;
    int current_action = 1;
    int idle_time = 240;
    double x_dest = 0, y_dest = 0;
    double x_left = 0, x_right = 0, x_mid = 0, y_fly = 0;
    double snap_x = 4, snap_y = 2;
    int cluster_type = green_and_red;
    int cluster_pattern = 0; // his own pattern counter, apart from the throne's
    int pattern_step = 1;
    int green_side = 1;
    double cast_dx = 20, cast_dy = -20;
    bool afterimage = true;
    bool landed = false; // the stomp has met the floor

    scientist();
    void on_create() override;
    void on_destroy() override;
    void count() override;
    void act() override;
    void take_damage() override;
    void end_hit_flash() override;

    // ---- The sequencer (scientist_actions.cpp): the next entry of the phase's list, when an action ends.
    void scientist_next_action();
    // The action operations: each sets the state and its parameters and moves the list on by one.
    void func_scientist_stomp();
    void func_scientist_cluster(int type);
    void func_scientist_go_mid();
    void func_scientist_go_side();
    void func_scientist_go_throne();
    void func_scientist_idle(int steps);
    void func_scientist_sit();
    void func_scientist_move_to_player();

    /// The throne of the arena, or null.
    static scientist_sit* throne();

private:
    void choose_look();
    void hover_step();
    void fly_step();
    void stomp_step();
    void cast_step();
    void sit_down_step();
    void stand_up_step();
    void leave_afterimage();
    void next_in_phase1();
    void next_in_phase2();
    void next_in_phase3();
    int last_frame() const { return std::max(0, frame_count() - 1); }
};

/// A fading copy of him left along his flights and stomps.
struct scientist_afterimage : rt::Instance {
    static constexpr int row_steps = 6, life = 18;
    int step_count = 1;
    int palette_row = 1;

    void on_step() override;
    void on_draw() override;
};

/// His arrival in the arena, the fight's opening: the intro animation holds the hero; five frames before its end
/// the bar opens, the music starts and the lightning wakes; after its last frame he takes its place and the
/// hero is let go. It keeps time by its picture, so its moments are on cue.
struct scientist_intro : boss_fight<scientist> {
    enum Timers { make_boss = first_child_timer, next_frame };
    int frame = 0;
    int frame_speed = 15;

    scientist_intro();
    const boss_fight_settings& settings() const override;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override { draw_self(); }
};

namespace mansion {
/// The scientist of the arena, or null.
scientist* the_scientist();
/// Writes a code into the arena's lab-door control (no control, nothing happens).
void write_door_code(long long code, bool final_doors = false);
} // namespace mansion
