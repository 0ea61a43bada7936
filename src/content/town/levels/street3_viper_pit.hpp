// The viper pit behind the subway gates: the hero climbs in through the hatch from the tunnel under it, and vipers
// rise on its dais, then two wyrms, then vipers again; won, its gates open and the view widens over the way on.
#pragma once
#include "world/arena.hpp"

/// Once street3_event3.
struct street3_viper_pit : level_event {
    enum Wave { first_vipers = 0, viper = 1, wait_clear = 2, wyrm = 3, open_gates = 4 };
    double x_center = 0, y_spawn1 = 0, y_spawn2 = 0;
    int snakes = 8, wyrms = 2, wave_number = 1;

    street3_viper_pit();
    void on_create() override;
    /// Only a hero climbing in from below sets it off.
    bool ready() const override;
    void on_wave(int n) override;
};
