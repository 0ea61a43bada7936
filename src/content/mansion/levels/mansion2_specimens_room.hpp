// Three specimens at different stages of their turning.
// Once mansion2_event5.
#pragma once
#include "content/mansion/levels/mansion2_single_wave.hpp"

struct mansion2_specimens_room : mansion2_single_wave {
    void ambush() override;
};
