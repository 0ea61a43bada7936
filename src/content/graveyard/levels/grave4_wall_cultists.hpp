// Springs when the hero climbs out of its zone: the wall slides open on cultists and imps.
// Once grave4_event1.
#pragma once
#include "world/arena.hpp"

struct grave4_wall_cultists : level_event {
    enum Wave { left_zone = 0 };
    void on_touch(player&) override { then(left_zone, 5); }
    void on_wave(int n) override;
};
