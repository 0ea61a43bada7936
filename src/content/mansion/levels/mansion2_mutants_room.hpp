// Two mutants.
// Once mansion2_event4.
#pragma once
#include "content/mansion/levels/mansion2_single_wave.hpp"

struct mansion2_mutants_room : mansion2_single_wave {
    void ambush() override;
};
