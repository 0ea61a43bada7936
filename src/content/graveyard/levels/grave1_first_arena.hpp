// The first arena: gates shut on both sides, birds flee, and the dead rise in two cycles of arisen, zombie and acid
// coffins; a necromancer follows with six waves more, and when the screen is clear the way opens.
// Once grave1_event3.
#pragma once
#include "world/arena.hpp"

struct grave1_first_arena : level_event {
    enum Wave {
        risers = 0,
        coffins = 1,
        three_coffins = 2,
        first_cycle_end = 3,
        acid = 4,
        necromancer = 5,
        necro_waves = 6,
        finale = 7
    };
    bool wait = true;          // a clear screen is checked twice, 60 steps apart
    bool cycle_repeat = false; // the second cycle is running
    int waves = 6;             // after the necromancer
    double necro_x = 0;
    rt::Layer wildlife_layer;

    grave1_first_arena();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void rise(double px, int delay);
    void birds(int count, double px, double py, int spread);
    bool hero_left_half() const;
    static bool any_monster_in(double l, double t, double r, double b);
};
