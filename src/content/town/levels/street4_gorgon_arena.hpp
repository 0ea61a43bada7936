// The forgotten platform under the tunnel's end. The hero drops in through the hole in the track bed and the
// gorgons come for him, one, one and then two, each batch once the last is gone; four hives are set on the
// walls, and vipers rise beside him while any room is left, two more gorgons with the last of them. When the
// platform is clear its west gate opens on the strip and the shaft down to the deep halls.
// Once street4_event2.
#pragma once
#include "world/arena.hpp"

#include <array>

struct street4_gorgon_arena : level_event {
    enum Wave { gorgons = 0, hives = 1, vipers = 2, settle = 3, open_gate = 4 };
    int hives_left = 4;
    std::array<double, 4> hive_x{-128, 128, 64, -64}, hive_y{-64, -64, -96, -96};
    int gorgons_left = 3;
    int gorgon_side = 0; // the side of the last batch; 0 before the first
    int vipers_left = 9;

    street4_gorgon_arena();
    void on_create() override;
    void on_wave(int n) override;

private:
    void next_gorgons();
    void next_viper();
};
