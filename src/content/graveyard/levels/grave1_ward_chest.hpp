// The hidden chest: once every skull ward of the level is broken the camera goes to show a chest waking, with the
// monsters frozen meanwhile. The scene pauses the monsters itself, so its timers run on through that pause.
// Once grave1_event12_chest.
#pragma once
#include "world/arena.hpp"

struct grave1_ward_chest : level_event {
    enum Wave {
        watch = 0,
        faded_out = 1,
        fade_shown = 2,
        fade_again = 3,
        faded_back = 4,
        back = 5,
        pan_shown = 10,
        pan_back = 11
    };
    bool watching = true; // the wards are still being counted
    rt::Ref<> fade;

    grave1_ward_chest() { runs_while_paused = true; }
    void on_step() override;
    void on_wave(int n) override;

private:
    /// Darkens the screen; the wave `next` comes next step.
    void fade_out(Wave next);
    /// Once the screen is dark, lets the light back in and is true; until then false, with the wave again next step.
    bool faded_in();
    void wake_chest();
    void camera_follows(bool follow);
};
