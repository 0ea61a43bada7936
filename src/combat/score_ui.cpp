/*
 * Books points in both totals and in the popup, and fills the pickup tables.
 */
#include "combat/score_ui.hpp"

#include "combat/player_gui.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"

void score_ui(double points)
{
    g::total_score += points;
    g::current_score += points;
    if (player_gui* hud = rt::first<player_gui>()) {
        hud->score_plus += points;
        // Each gain restarts the popup's time, so quick gains add up in one number.
        hud->score_timer = hud->score_timer_max;
    }
}

void score_numbers()
{
    // The position is the pickup's number, so inserting a value shifts all that follow.
    g::score_array = {0,  25, 27, 36, 38, 40, 45, 50, 22, 26, 32, 24, 28, 42, 12, 14, 16, 18,  15,  17,
                      19, 21, 10, 30, 60, 43, 40, 37, 34, 42, 39, 36, 33, 41, 38, 35, 32, 150, 200, 250};
    g::silver_array = {0, 20, 40, 60, 80, 100, 40, 40, 40, 40, 40};
}
