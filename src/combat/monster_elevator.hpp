// The monster lift: a cage that comes down its shaft with a monster in it, lets it out, waits and goes back up.
// Level events arm its timer 0 to bring the monster.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_elevator1_down_empty{"spr_elevator1_down_empty"};
inline const rt::Sprite spr_elevator1_down_full{"spr_elevator1_down_full"};

struct monster_elevator : rt::Instance {
    enum Timers { bring = 0, leave = 1 };
    rt::Sprite sprite_empty = spr_elevator1_down_empty;
    rt::Sprite sprite_full = spr_elevator1_down_full;
    rt::Class monster_spawn;
    int monster_height = 20;
    bool in = false, out = false;
    int frame = 0;
    int frame_speed = 2;

    monster_elevator();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    int last_frame() const { return frame_count() - 1; }
};
