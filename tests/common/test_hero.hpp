// A plain hero for the tests: the shared routines in the fixed order, the hunter's figure, and nothing of its
// own but walking and standing.
#pragma once
#include "combat/player_playable.hpp"

struct test_hero : player_playable {
    test_hero();
    void on_create() override;
    void on_step() override;
    void on_draw() override { draw_player(); }
    std::string_view pose_kind() const override { return "hunter"; }
};

/// The world as a test of the plain hero starts: the particle types made, nothing paused, no key held, and the
/// test hero the hero that the next room places.
void prepare_test_hero();
/// Puts the hero at a point at once, at rest, to fall or stand from there.
void place_hero(player& hero, double x, double y);
