// The holy shield's blessing: a white outline round the hero, who cannot be hit while it lasts; it blinks in its
// last fifth and goes after 12 seconds, or at once when its hero goes.
#pragma once
#include "runtime/instance.hpp"

struct holy_shield_aura : rt::Instance {
    rt::Ref<> target;
    int frame = 0;
    int frame_max = 720;
    bool flash = true, flash_old = true;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
};
