// A background ghost that drifts to and fro, seen only as a window that recolours the scenery behind it.
#pragma once
#include "runtime/gfx/picture.hpp"
#include "runtime/world.hpp"

inline const rt::Sprite spr_wildlife_ghost1{"spr_wildlife_ghost1"};
inline const rt::Sprite spr_ghost_palette{"spr_ghost_palette"};

struct wildlife_ghost1 : rt::Instance {
    enum Timers { outward = 0, back = 1 };
    rt::Surface work; // the ghost's shape on screen, made when missing
    bool active = false;
    double scale_factor = 0.05;
    int travel_speed = 5; // steps per tick
    double travel_start = 0, travel_distance = 180;
    bool return_back = false;
    int delay = 120;

    wildlife_ghost1() { sprite = spr_wildlife_ghost1; }
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void look_for_hero();
};
