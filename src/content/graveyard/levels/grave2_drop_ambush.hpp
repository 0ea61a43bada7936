// A drop ambush: four monsters stand there at once when the hero is below the zone's line five steps after his last
// touch.
// Once grave2_event2.
#pragma once
#include "world/arena.hpp"

struct grave2_drop_ambush : level_event {
    enum Wave { drop = 0 };
    void on_touch(player&) override { then(drop, 5); }
    void on_wave(int n) override;
};
