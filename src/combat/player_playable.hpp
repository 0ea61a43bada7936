// The hero in play: its layers and sound emitter, the one way it is hurt (a hit costs exactly 1 hp), its
// death, its room start and its reset after a restart. The six hero classes derive from it.
#pragma once
#include "combat/hazards.hpp"
#include "combat/player.hpp"

struct hazard;

struct player_playable : player {
    rt::Layer pet_layer, player_effects_layer, player_ui_layer;

    void on_create() override;
    void on_room_start() override;
    /// User operation 0, `respawn_reset`: after a checkpoint restart and on every hub entry.
    void on_user(int n) override;
    void touch_hazard(hazard&) { take_hit(); }
    void take_hit() override;
    static void setup(rt::ClassSetup& c);

    void respawn_reset();
    /// Finds or makes the layers of the hero's effects and overhead icons.
    void find_layers();
    void die();
};

namespace combat {
enum PlayerOperation { respawn_reset_op = 0 };
}
