// The kill score: added to the run's score and shown as a rising plus-N over the monster.
#pragma once
#include "runtime/instance.hpp"

namespace combat {
/// Adds to the level's and the run's score and shows the popup.
void score_up(double points, double x, double y);
} // namespace combat

/// The rising "+N" of a kill.
struct kill_score_popup : rt::Instance {
    double points = 0;
    int age = 0;
    void on_step() override;
    void on_draw() override;
};
