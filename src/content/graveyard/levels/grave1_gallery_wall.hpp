// The gallery below: the view widens and the wall ahead slides aside.
// Once grave1_event5.
#pragma once
#include "world/arena.hpp"

struct grave1_gallery_wall : level_event {
    grave1_gallery_wall();
    void on_trigger(player& hero) override;
};
