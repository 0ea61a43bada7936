// A mage wakes on the gallery above.
// Once mansion3_event6.
#pragma once
#include "world/arena.hpp"

struct mansion3_mage_wakes : level_event {
    void on_trigger(player& hero) override;
};
