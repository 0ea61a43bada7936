// The long hall under the presses: shutters drop at both ends, and thirty-one cultists, imps and fiends come in
// pairs from alternating sides, near then far, never while five are about. Standing in the middle narrows the
// view on it. When the hall is empty the shutters lift, the west first.
// Once toxic4_event2.
#pragma once
#include "world/arena.hpp"

struct toxic4_cultist_stream : level_event {
    enum Wave { music = 0, spawn = 1, cleared = 2, open_west = 3, open_east = 4, widen = 11 };
    bool spawning = true;
    bool touched_before = false;
    double view_max = 384;
    int waves = 31;
    int wave_side = 1;
    int wave_delay = 45;
    double monster_x[2] = {144, 272};
    int monster_x_current = 0;
    double monster_y = 0;

    toxic4_cultist_stream();
    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;

private:
    rt::Class next_kind() const;
};
