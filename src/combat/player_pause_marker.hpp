// The hero's freeze, kept by markers: while at least one marker exists the hero takes no input and the run
// timer stands; removing the last one gives the hero back. Cut-scenes, boss intros, pickups and message windows
// make and remove them.
#pragma once
#include "runtime/instance.hpp"

struct player_pause_marker : rt::Instance {
    void on_create() override;
    void on_destroy() override;
};
