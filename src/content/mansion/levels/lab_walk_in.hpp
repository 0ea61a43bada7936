// The walk-in at the far end of the laboratory: the hero is walked up to its edge, the camera closes behind him
// and the laboratory accident plays; a player who has cleared the mission before finds it already over.
// Once mansions_event1.
#pragma once
#include "world/arena.hpp"

/// The first touch holds the hero; he is walked to its right edge, the camera closes behind him and the scene's
/// actor starts 90 steps later: the lab hand, or the scientist standing where the scene left him.
struct mansions_walk_in : level_event {
    bool skip = false;
    rt::Ref<scene> actor; // the lab hand, or the scientist when the scene is over already

    mansions_walk_in() { opening = {.hold = true}; }
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_touch(player& hero) override;
};
