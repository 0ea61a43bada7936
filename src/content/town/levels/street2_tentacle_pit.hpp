// The tentacle pit in the cellars: the lever shuts the gate at the pit's west end; once the hero has gone down
// into it past the east gate, that one shuts behind him, the view closes on the pit and three waves of 1, 3 and 5
// tentacles come up under him. When nothing is left below the view, the gates open again, west first.
// Once street2_event1.
#pragma once
#include "world/arena.hpp"

struct street2_tentacle_pit : level_event {
    enum Wave { shut_in = 0, tentacles_up = 1, wave_over = 2, open_behind = 3, open_ahead = 4 };
    static constexpr double pit_width = 272;
    bool armed = false; // from the lever until the hero is shut in
    double x_min = 0;   // the pit's west end, where its first gate stands
    int tentacles = 1;  // in the next wave

    street2_tentacle_pit();
    void on_create() override;
    bool ready() const override { return armed; }
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The lever: the west gate shuts and the view's west side closes on it.
    void start_event();
};
