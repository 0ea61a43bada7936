// Decor that shifts with the view to fake depth. None of it changes anything in the game.
#pragma once
#include "runtime/world.hpp"

/// One picture that follows the view at a fraction of its speed, never far from where it was placed.
struct parallax_restricted : rt::Instance {
    double restriction = 4;  // how far it may stray from its placed x
    double camera_step = 48; // it moves 1 px for every camera_step px the view moves
    double camera_previous = 0, x_previous = 0;

    void on_create() override;
    void on_draw() override;
    /// Where it stands for a view whose left edge is at c.
    double position(double c) const;
};

/// A strip of one picture tiled across the whole view and scrolled at a fraction of its speed. Its x is an
/// offset from the view's left edge, its y a room position.
struct forest_parallax1 : rt::Instance {
    double parallax_depth = 2;
    void on_draw() override;
};

/// A piece that moves itself every step toward the view's centre line, a pixel for every `distance_step` of
/// distance and at most `distance_max` px from where it was placed.
struct mansion_lab_parallax_wall : rt::Instance {
    double distance_step = 12, distance_max = 16;
    void on_step() override;
};

struct forest_house_parallax1 : mansion_lab_parallax_wall {
    void on_create() override
    {
        distance_max = 8;
        distance_step = 16;
    }
};
