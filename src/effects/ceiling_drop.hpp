// A drip source: an invisible box that lets one particle fall from a random point of itself every so often.
// The bigger the box (in whole scale units), the more often it drips.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_ceiling_drop{"spr_ceiling_drop"};

struct ceiling_drop : rt::Instance {
    enum Timers { run_out = 0 }; // set by whoever wants the source gone after a while

    rt::PartEmitter emitter; // in the background system, over the box
    int frame = 0;           // steps since the last drip
    int frame_drop = 240;
    int frame_drop_current = 240;
    int frame_drop_random = 80;
    rt::PartType particle_drop;

    ceiling_drop();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_room_end() override;
    void on_clean_up() override;

private:
    void drip();
};
