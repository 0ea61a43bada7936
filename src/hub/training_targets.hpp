// The targets of the training rooms and the shooting range: wooden, plastic, ice and armoured dummies that
// wobble when hit and sink into the ground when broken, an armoured imp, a meat target for the beasts that can
// never be killed, and a target that breaks at the first hit.
#pragma once
#include "combat/monster.hpp"
#include "world/props.hpp"

inline const rt::Sprite spr_tutorial_dummy{"spr_tutorial_dummy"};
inline const rt::Sprite spr_tutorial_dummy_w{"spr_tutorial_dummy_w"};
inline const rt::Sprite spr_tutorial_dummy_dead{"spr_tutorial_dummy_dead"};
inline const rt::Sprite spr_tutorial_dummy2{"spr_tutorial_dummy2"};
inline const rt::Sprite spr_tutorial_dummy2_w{"spr_tutorial_dummy2_w"};
inline const rt::Sprite spr_tutorial_dummy2_dead{"spr_tutorial_dummy2_dead"};
inline const rt::Sprite spr_tutorial_dummy3{"spr_tutorial_dummy3"};
inline const rt::Sprite spr_tutorial_dummy3_w{"spr_tutorial_dummy3_w"};
inline const rt::Sprite spr_tutorial_dummy3_dead{"spr_tutorial_dummy3_dead"};
inline const rt::Sprite spr_tutorial_dummy_armored{"spr_tutorial_dummy_armored"};
inline const rt::Sprite spr_tutorial_dummy_a_w{"spr_tutorial_dummy_a_w"};
inline const rt::Sprite spr_tutorial_imp{"spr_tutorial_imp"};
inline const rt::Sprite spr_tutorial_meat{"spr_tutorial_meat"};
inline const rt::Sprite spr_tutorial_target{"spr_tutorial_target"};

struct tutorial_dummy : breakable_wood {
    enum Timers { wobble_slow = 0, sink = 1, gone = 2 };
    int wobble_frame = 0;
    int wobble_speed = 0;
    int frames_per_image = 10;
    int down_speed = 10; // steps per pixel of sinking
    rt::Sprite damaged_sprite = spr_tutorial_dummy_w;
    rt::Sprite broken_sprite = spr_tutorial_dummy_dead;

    tutorial_dummy();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void take_damage() override;
    void end_hit_flash() override;
    /// Rocks away from the hero at `speed` (2 fast, 1 slow).
    void wobble(int speed);
    /// The kind's own share of a hit that got through.
    void dummy_hit();
};

struct tutorial_dummy2 : tutorial_dummy {
    tutorial_dummy2();
    void on_create() override;
};

struct tutorial_dummy3 : tutorial_dummy {
    tutorial_dummy3();
    void on_create() override;
};

/// Takes a point less from every hit: a 1-damage hit only rocks it and strikes sparks.
struct tutorial_dummy_armored : tutorial_dummy {
    tutorial_dummy_armored();
    void on_create() override;
    void take_damage() override;
};

struct tutorial_imp : monster {
    enum Timers { next_image = 0 };
    tutorial_imp();
    void on_create() override;
    void on_timer(int n) override;
};

/// Never dies: its hp and its lowest-hp mark are set back every step, so every hit pays blood and Wrath anew.
struct tutorial_meat : monster {
    enum Timers { next_image = 0 };
    static constexpr double full = 6, drop = 38;
    double destination_y = 0;
    tutorial_meat();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void take_damage() override;
};

struct tutorial_target : breakable {
    tutorial_target();
    void on_create() override;
    void on_draw() override;
};
