// The graveyard's bone architecture: the bone spawner, a trigger that wakes the gargoyle statue ahead of it and
// sinks its pedestal once the gargoyle is gone; the bone wall, a breakable wall of bones that pools its hit
// points with the skull turrets set in it; and the boneguards, skull turrets that rise from bone heaps and spit
// slow fireballs along three fixed headings in turn, one kind for each height they aim at.
#pragma once
#include "combat/monster.hpp"
#include "monsters/bone/bone_appear.hpp"
#include "world/trigger_box.hpp"

#include <array>

inline const rt::Sprite spr_bone_wall{"spr_bone_wall"};
inline const rt::Sprite spr_boneguard_h{"spr_boneguard_h"};
inline const rt::Sprite spr_boneguard_l{"spr_boneguard_l"};
inline const rt::Sprite spr_boneguard_mh{"spr_boneguard_mh"};
inline const rt::Sprite spr_boneguard_ml{"spr_boneguard_ml"};
inline const rt::Sprite spr_boneguard_appear{"spr_boneguard_appear"};

struct bone_spawner : rt::Instance {
    enum Timers { poll = 0, sink = 1 };
    rt::Ref<> monster;

    bone_spawner();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    /// The point its searches are made from: 128 px ahead of it, at its own height.
    double reach_x() const { return x + 128 * xscale; }
};

struct bone_wall : breakable {
    enum Operations { share_hp_op = breakable::first_child_op };
    rt::Ref<> wall;

    bone_wall();
    void on_create() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    /// Spreads its pool to what overlaps it that has not got it yet.
    void share_hp();
    /// A turret on the wall joins its pool: the turret adds the wall's points to its own, the wall takes the sum
    /// and passes it on. Skull wards and boneguards do this.
    static void join(breakable& turret);
};

/// The high-aiming boneguard; the other three only aim elsewhere.
struct boneguard_h : monster {
    enum Timers { join_wall = 0 };
    int attack_speed = 5;
    static constexpr int attack_dirs = 3;
    std::array<double, attack_dirs> attack_dir{75, 60, 45}, attack_dir_alt{105, 120, 135};
    int attack_dir_current = 0;
    int frame = 70;
    int frame_pause = 120;
    bool attacking = false;

    boneguard_h();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    /// The headings facing right, and the sprite of its kind.
    virtual void aims() {}

private:
    void fire();
};
struct boneguard_l : boneguard_h {
    boneguard_l();
    void aims() override;
};
struct boneguard_mh : boneguard_h {
    boneguard_mh();
    void aims() override;
};
struct boneguard_ml : boneguard_h {
    boneguard_ml();
    void aims() override;
};

/// The heaps of bones a boneguard rises out of, one kind for each boneguard.
struct boneguard_h_appear : bone_appear {
    boneguard_h_appear();
    void on_create() override;
    virtual rt::Class made() const;
};
struct boneguard_l_appear : boneguard_h_appear {
    rt::Class made() const override;
};
struct boneguard_mh_appear : boneguard_h_appear {
    rt::Class made() const override;
};
struct boneguard_ml_appear : boneguard_h_appear {
    rt::Class made() const override;
};
