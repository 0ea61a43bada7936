// The Subway Tunnel's own pieces: the bats in the tunnel's vault and the mine in the flooded cutting's sump, each
// set off once by the hero's first touch.
#pragma once
#include "world/arena.hpp"

/// Four bats come in from behind the hero and three from ahead, all awake, with a wyvern after the three.
/// Once street4_event1.
struct street4_bat_flock : level_event {
    void on_trigger(player& hero) override;
};

/// A mine rises out of the sump below the box to the water's surface.
/// Once street4_event3.
struct street4_water_mine : level_event {
    void on_trigger(player& hero) override;
};
