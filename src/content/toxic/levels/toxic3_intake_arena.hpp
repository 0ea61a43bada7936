// The arena of the gallery over the yard: the host's waking starts it. A shutter drops on the east side and the
// view closes on it; parasites burst from the floor between three waves of hosts, then wyverns and acid spitters
// come, and once nothing that can be struck is left in the view the shutter lifts and the far door opens.
// Once toxic3_event1.
#pragma once
#include "world/arena.hpp"

struct toxic3_intake_arena : level_event {
    enum Wave {
        settle = 0,
        parasites = 1,
        hosts = 2,
        wyverns = 3,
        spitters = 4,
        cleared = 5,
        reopen = 6,
        open_door = 7
    };
    double x_right = 0; // the arena's east edge
    double parasite_x[4] = {152, -152, 72, -72};
    int host_wave = 1; // the host wave about to come

    toxic3_intake_arena();
    void on_create() override;
    bool ready() const override { return false; } // it waits for the host, not for a touch
    void on_wave(int n) override;
    /// Run by the host as it wakes; acts only the first time.
    void start_arena();

private:
    int breakables_in_bounds() const;
    void burst_parasites();
    void host_wave_spawn();
};
