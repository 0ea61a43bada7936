// The viper pen: once the hero is up on its ledges a wall shuts behind him and two waves of vipers come.
// Once grave1_event1.
#pragma once
#include "world/arena.hpp"

struct grave1_viper_pen : level_event {
    enum Wave { shut = 0, first_vipers = 1, second_vipers = 2 };
    static constexpr double past = 48; // how far in he must be before the wall shuts
    void on_touch(player& hero) override { then(shut, 5); }
    void on_wave(int n) override;
};
