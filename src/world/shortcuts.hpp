// Shortcut locks: once broken from the right side they open a way back for good. The floor lock is struck
// from beneath and leaves an open plate; the ladder latch is struck from above and lets a ladder down.
#pragma once
#include "combat/breakable.hpp"
#include "combat/terrain_classes.hpp"

inline const rt::Sprite spr_shortcut_floor_lock1{"spr_shortcut_floor_lock1"};
inline const rt::Sprite spr_shortcut_floor{"spr_shortcut_floor"};
inline const rt::Sprite spr_shortcut_ladder_lock1{"spr_shortcut_ladder_lock1"};
inline const rt::Sprite spr_shortcut_ladder1{"spr_shortcut_ladder1"};

struct shortcut_floor_lock1 : breakable {
    rt::Ref<wall_stable> floor;
    shortcut_floor_lock1() { sprite = spr_shortcut_floor_lock1; }
    void on_create() override;
    void take_damage() override;
    void on_draw() override;
    void on_destroy() override;
};

/// The open plate: decoration.
struct shortcut_floor : rt::Instance {
    shortcut_floor() { sprite = spr_shortcut_floor; }
};

struct shortcut_ladder_lock1 : breakable {
    rt::Ref<wall_stable> floor;
    shortcut_ladder_lock1() { sprite = spr_shortcut_ladder_lock1; }
    void on_create() override;
    void take_damage() override;
    void on_draw() override;
    void on_destroy() override;
};

/// Slides 16 px down while it unfolds, then lays its rungs where it stands.
struct shortcut_ladder1 : rt::Instance {
    enum Timers { slide = 0 };
    int ladders = 0, ladder_width = 0;
    shortcut_ladder1() { sprite = spr_shortcut_ladder1; }
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};
