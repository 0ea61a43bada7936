// The great arena at the foot of the descent: three waves, each with a stream of cultists from the tiers, then the
// vampire lord in his swarm of bats; the way on opens once the arena is empty.
// Once grave5_event1.
#pragma once
#include "world/arena.hpp"

struct grave5_great_arena : level_event {
    enum Wave {
        begin = 0,
        next_gate = 1,
        cultist_stream = 2,
        wave_a = 3,
        wave_b = 4,
        wave_c = 5,
        vampire_lord = 6,
        the_end = 7,
        open_up = 8,
        exits = 9
    };
    int next_wave = 0;    // the wave the gate starts next
    int monster_wave = 0; // the call inside the running wave
    int cultist_wave = 0, cultist_wave_max = 14;
    int cultist_spawn_side = 1;
    static constexpr int cultist_spawn_points = 17;
    int cultist_spawn_random = 0; // the tier spawned on last, 1 to cultist_spawn_points
    double cultist_spawn_y = 0;   // the arena's floor, where every height is measured from

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    /// The tier the next cultist comes from.
    int next_spawn_point();

private:
    void stream();
    void call_a();
    void call_b();
    void call_c();
};
