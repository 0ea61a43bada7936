// The parent of the two room controllers (the level controller and the hub's). Others reach whichever exists
// through it: to hold the pause menu off, to ask whether a quick-save is held, to ask for a restart.
#pragma once
#include "core/globals.hpp"

struct controller : rt::Instance {
    bool pause_pause = false; // the pause menu cannot open while set
    bool quick_save = false;  // a quick-save snapshot is held (never in the hub)
    bool restart = false;     // the next level room start restores the checkpoint
    int restarts = 0;         // restarts of the current run (level controller)

    /// Loads the room's level data and sets its music; each child runs this first.
    void on_room_start() override;
};

namespace core {
/// The room controller of the room, or null.
controller* room_controller();
} // namespace core
