// A plain hero for the level mechanisms' tests: the shared routines in the fixed order, the hunter's figure.
#pragma once
#include "combat/player_playable.hpp"

struct world_hero : player_playable {
    world_hero();
    void on_create() override;
    void on_step() override;
    void on_draw() override { draw_player(); }
    std::string_view pose_kind() const override { return "hunter"; }
};
