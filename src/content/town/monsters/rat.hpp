// The rat: the small, quick monster of the drowned streets, the subway and the sewers. It dawdles and scurries,
// hops up or down a ladder or a row of platforms toward the hero's level (never twice within 150 steps) and
// bites at close range. Three kinds, each tougher, quicker and in its own fur; the kind comes from its marker.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <algorithm>

inline const rt::Sprite spr_rat_palette{"spr_rat_palette"};

struct rat : monster {
    enum State {
        idle = 0,
        running = moving_state,
        turning = monster::turning,
        hopping_up = moving_up,
        hopping_down = moving_down,
        biting = attacking
    };
    enum Operations { apply_rat_type_op = monster::first_child_op + 8 };
    static constexpr int hop_cd_max = 180, state_delay = 12;

    int rat_type = 0;
    int jump_cd = 0;
    int idle_walk_timer_max = 360;
    int idle_walk_timer = 0;

    rat();
    void on_create() override;
    void on_user(int n) override;
    void count() override;
    void act() override;
    void on_draw() override;
    /// Makes it the kind in `rat_type`: more hit points and speed for kinds 1 and 2.
    void apply_rat_type();

private:
    void run();
    void rest();
    void hop();
    void bite();
    void decide();
    bool try_hop();
    void grabbed();
};

/// The rat's spawn markers: a plain one, one that shows the rat's fur once it has taken shape, and one that also
/// crawls 32 px forward as it forms, out of a hole in a wall. Each hands its kind to the rat it made.
struct rat_appear0 : monster_appear {
    int rat_type = 0;
    void on_destroy() override;
};
struct rat_appear1 : rat_appear0 {
    /// The rise plays as an animation of this many frames over the marker's `spawn_speed`.
    static constexpr int rise_frames = 7;
    int fur_frame = 2; // the first frame of the rise in the rat's fur
    /// The frame of the rise shown now.
    int rise_frame() const { return (rise_frames - 1) * frame / std::max(1, spawn_speed); }
    void on_draw() override;
};
struct rat_appear2 : rat_appear1 {
    double spawn_movement = 32;
    rat_appear2() { fur_frame = 4; } // it crawls out of its hole before its fur shows
    void on_step() override;
};
