// Points enter the run in one place, so that the HUD's plus-N popup sums everything gained while it shows; and
// the values of the score pickups and the silver pickups, built once at start-up.
#pragma once
#include "runtime/global.hpp"

#include <array>

namespace g {
using ScoreValues = std::array<double, 40>;
using SilverValues = std::array<double, 11>;
/// Entry n: the points of the score pickup numbered n; 37 the gold chest, 38 the silver, 39 the artifact chest.
MK_GLOBAL(ScoreValues, score_array, {});
/// Entry n: the silver of the pickup numbered n (1-5); 6 to 10 the silver of mission challenges 0 to 4.
MK_GLOBAL(SilverValues, silver_array, {});
} // namespace g

/// Adds points to the run and the level room, and to the HUD's popup when a HUD exists.
void score_ui(double points);
/// Fills `score_array` and `silver_array`.
void score_numbers();
