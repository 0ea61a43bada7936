// The kill score: a dead monster pays its full health, times 1 when small, 2 when normal and 5 when elite, through
// `score_ui` (monster::enemy_score_up).
#pragma once
#include "combat/score_ui.hpp"
