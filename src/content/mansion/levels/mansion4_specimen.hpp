// A specimen crawls out of the dark behind the hero.
// Once mansion4_event2.
#pragma once
#include "world/arena.hpp"

struct mansion4_specimen : level_event {
    void on_trigger(player& hero) override;
};
