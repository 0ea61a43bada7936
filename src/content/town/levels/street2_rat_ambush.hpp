// The last yard's ambush: eight rats come up one at a time from either end while eyemouths gather overhead, the
// later rats quicker and tougher, the last a fire elite. Once the yard is quiet the hidden chests show and the
// way on opens.
// Once street2_event2.
#pragma once
#include "world/arena.hpp"

struct street2_rat_ambush : level_event {
    enum Wave { rat = 0, eyemouth = 1, quiet = 2, chests = 3, open_exit = 4 };
    /// At most this many monsters on screen before the next rat comes.
    static constexpr int crowd = 4;
    int rats = 8, eyes = 3; // still to come
    double rat_x1 = 0, rat_x2 = 0, eye_x1 = 0, eye_x2 = 0;

    street2_rat_ambush();
    void on_create() override;
    void on_wave(int n) override;

private:
    void next_rat();
};
