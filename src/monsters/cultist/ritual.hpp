// The sacrifice scenes of the graveyard: a cultist dying on the altar, and the soul that later rises from it.
// Props, not monsters: they cannot be hit and pay nothing.
#pragma once
#include "runtime/instance.hpp"

/// A basic cultist sacrificed at the altar: it plays its death with a spray of blood and lies still.
struct cultist1_ritual : rt::Instance {
    int frame = 0, frame_speed = 8;
    bool dead = false;

    cultist1_ritual();
    void on_create() override;
    void on_step() override;
    /// Lies as the end of its death leaves it, with no cry and no blood: a sacrifice made before a restart.
    void lie_dead();
};

/// The soul that leaves a sacrificed cultist: it waits for its timer, rises once and is gone.
struct cultist1_ritual_soul : rt::Instance {
    enum Timers { release = 0 };
    double spd = 0;

    cultist1_ritual_soul();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_animation_end() override;
};
