// The mutant arena: two mutants wake, two more rise, and the reptile may watch from the ledge above.
// Once mansion4_event3.
#pragma once
#include "content/mansion/levels/fenced_arena.hpp"

struct reptile_unlock2;

struct mansion4_mutant_arena : fenced_arena {
    enum Wave { mutants = 0, fields_down = 1, open_up = 2, reptile_watch = 3, reptile_leaves = 4 };
    bool show_reptile = false;
    rt::Ref<reptile_unlock2> reptile;
    mansion4_mutant_arena() { opening = {.bound_l = 1264, .bound_r = 1712, .first_wave = mutants, .first_delay = 240}; }
    void on_user(int n) override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
