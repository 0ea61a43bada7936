// Two small triggers of the Sewers: the one that opens the way out once the last hall is clear, and the one that
// turns a hero coming out of a door to face the way on.
// Once street5_event5.
// Once street5_event6.
#pragma once
#include "world/arena.hpp"

/// Two and a half seconds after the first touch, and then every half second, it counts what is left in the hall
/// east of it, markers still forming included; none, and two seconds later the nearest exit door opens.
struct street5_exit_watch : level_event {
    enum Wave { count_left = 0, open_exit = 1 };
    street5_exit_watch() { opening = {.first_wave = count_left, .first_delay = 150}; }
    void on_wave(int n) override;
};

/// Turns the first hero to touch it to face right, and goes.
struct street5_face_right : level_event {
    void on_trigger(player& hero) override;
};
