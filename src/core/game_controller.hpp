// The level controller: the room controller of a mission run. It lives across the run's rooms, opens the pause
// menu (writing the run record and the save file as it does), keeps the run's checkpoint, prepares every level
// room as it starts, holds the run's loot until the mission ends, and takes quick-saves and quick-loads.
#pragma once
#include "core/controller.hpp"

#include <vector>

struct game_controller : controller {
    enum Operation { quick_save_op = 0, quick_load_op = 1, checkpoint_save_op = 2 };
    enum Timers { repair_after_snapshot = 9, pause_release = 10 };

    /// The run as it stood when the checkpoint lit.
    struct Checkpoint {
        rt::Room room;
        double score = 0, kills = 0, chests = 0, silver = 0;
    };
    using Flags = std::vector<double>;

    Checkpoint checkpoint;
    Flags checkpoint_chest_container, checkpoint_silver_container, checkpoint_items_container;
    double mission_chests_found = 0;
    Flags mission_chest_container;
    double mission_silver = 0;
    Flags mission_silver_container;
    Flags mission_items_container;
    bool no_transition = false; // the next level room start makes no fade-in
    bool pause_buffer = false;  // a pause is owed: the pad was lost or the window lost focus
    bool buffer_gui_score = true, buffer_gui_kills = true, buffer_gui_timer = true;
    bool hud_hidden = false;   // a training room has set the player's HUD counters aside into the buffers
    int quick_save_buffer = 0; // the held snapshot, 0 none
    bool qs = false, ql = false;
    bool cheats_on = false; // the developers' keys; never on in the game

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_game_end() override;
    void on_user(int n) override;

    void open_pause();
    void checkpoint_save();
    void quick_save_now();
    void quick_load_now();
    /// A quick-save snapshot is held that a quick-load would go back to.
    bool can_quick_load() const;
    void repair_after_restore();

    /// Writes the run record's position and loot when the room's checkpoint has not lit and the run did not
    /// begin at a mid-mission start point here.
    void write_run_position();
    /// Restores the checkpoint at the start of a level room.
    void restore_checkpoint();
};

namespace core {

/// The level controller, or null outside a run.
game_controller* level_controller();

/// While a level room loads: whether a restart (after a death, or a continued run) is bringing the hero back to
/// this room's checkpoint rather than to a chosen start point. Room code asks it to open again what the hero had
/// already opened on the way to the checkpoint, so that no restart replays a scene or shuts him off a spot.
bool restarting_at_checkpoint();

/// Rooms in which the run is over: the controller, the run timer and the HUD go.
bool ends_run(rt::Room room);

/// Sets up a run continued from the save slot's run record and goes to its room.
void continue_run();

/// The run record's loot, written from the controller's loot (silver, silver spots, chests, collectibles).
void write_run_loot(const game_controller& c);

} // namespace core
