// The flooded cistern's arena: tentacles rise out of its water the whole fight long, rats, gorgons, sixteen
// cultists and two water mines come between them, and once nothing is left two stink-elite wyrms end it.
// Once street5_event4.
#pragma once
#include "world/arena.hpp"

struct street5_tentacle_arena : level_event {
    enum Wave {
        shut = 0,
        tentacle_feed = 1,
        rats = 2,
        rats_done = 3,
        gorgons_done = 4,
        cultists = 5,
        mines = 6,
        feed_spent = 7,
        elites = 8,
        elites_done = 9,
        open_behind = 10,
        open_ahead = 11
    };
    static constexpr int tentacles_max = 5;
    static constexpr int cultists_max = 16;
    /// The four rat holes, as offsets from the arena's centre and floor, mirrored to the side away from the hero.
    static constexpr double hole_dx[4] = {48, -48, 112, -112};
    static constexpr double hole_dy[4] = {0, 0, -32, -32};
    /// Where the tentacles wait, under the floor line of the arena.
    static constexpr double tentacle_dy = 70;

    double x_left = 0, x_right = 0;
    int tentacles = tentacles_max; // the feed's budget; it may run below 0
    int cultists_left = cultists_max;
    bool started = false;

    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    int arena_count() const;

private:
    void refill() { tentacles = tentacles <= 0 ? tentacles_max : tentacles + tentacles_max; }
    static int cultists_on_screen();
    bool feed_tentacle();
};
