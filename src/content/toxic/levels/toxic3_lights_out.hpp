// The dark annex: shooting its lever cuts the power. The hero stands unharmed in the dark while the door behind
// him shuts, the lamps gutter out and every sleeping marker in the annex wakes at once; the door opens again a
// second after the last monster in its hall is gone.
// Once toxic3_event3.
#pragma once
#include "world/level_events.hpp"
#include "world/passage.hpp"

struct toxic3_lights_out : scene {
    enum Wave { shut_in = 0, wake_all = 1, cleared = 2, reopen = 3, harm_again = 4 };
    enum Operations { power_cut_op = 0 };
    bool player_invul = false;

    toxic3_lights_out();
    void on_create() override { visible = false; }
    void on_step() override;
    void on_user(int n) override;
    void on_wave(int n) override;
    /// The lever has been shot.
    void power_cut();
    /// The hall the door shuts him in, whose monsters the fight waits on: the annex's view also takes in the
    /// tanks' floor beyond its east wall, and what stands there cannot be reached from inside.
    static const world::Bounds& hall();
};
