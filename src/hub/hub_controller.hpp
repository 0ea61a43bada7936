// The hub's room controller: home between missions. Each time the hub is entered it marks the game as outside
// any mission, puts the hero at the door he came back through (or opens the hero choice), moves the Vault door
// on, builds the shooting range when it is earned, queues the sigil and range notices, and saves. The combat
// keys are set aside while the hub is shown and put back for the pause menu, so that they can be rebound there.
#pragma once
#include "core/controller.hpp"

#include <array>

struct game_controller_hub : controller {
    enum Timers { range_notice = 7, sigil_notice = 8, bindings_aside = 9, pause_release = 10 };
    static constexpr int combat_keys = 5; // attack, evade, utility, retribution, wrath
    static constexpr int first_combat_key = 5, first_combat_button = 1;

    std::array<int, combat_keys> saved_controls{-1, -1, -1, -1, -1};
    std::array<int, combat_keys> saved_gamepad{-1, -1, -1, -1, -1};
    bool bindings_set_aside = false; // the ten slots hold -1 and the real bindings are in the saved arrays

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_room_end() override;

    void open_pause();
    /// Puts the real combat bindings away and unbinds their slots.
    void set_bindings_aside();
    /// Gives the combat slots their real bindings back. Does nothing unless they are set aside, so that
    /// bindings changed in the options while the pause menu stood are never overwritten by older ones.
    void restore_bindings();

private:
    void move_vault_door_on();
    void check_range();
    void place_hero();
    /// A notice waits until a hero stands in the hub and no fade runs.
    void offer(int timer, const char* window_class);
};

namespace hub {
/// The artifacts owned among the ids that count toward the shooting range (0-54 and 56).
int range_artifacts_owned();
/// Every artifact owned, the sigil (which is never owned) left out.
int artifacts_owned();
/// The anchor class of a hub entry point (1-6); empty for 0 or anything else.
const char* entry_anchor(int hub_entry);
} // namespace hub
