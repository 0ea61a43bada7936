// The cacodemon arena: one, then two more.
// Once mansion4_event4.
#pragma once
#include "content/mansion/levels/fenced_arena.hpp"

struct mansion4_cacodemon_arena : fenced_arena {
    enum Wave { pair = 0, fields_down = 1, open_up = 2 };
    mansion4_cacodemon_arena() { opening = {.bound_l = 656, .bound_r = 1200, .first_wave = pair, .first_delay = 300}; }
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
