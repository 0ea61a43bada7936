// Three cultist mages, their spells timed apart.
// Once mansion2_event3.
#pragma once
#include "content/mansion/levels/mansion2_single_wave.hpp"

struct mansion2_mages_room : mansion2_single_wave {
    void ambush() override;
};
