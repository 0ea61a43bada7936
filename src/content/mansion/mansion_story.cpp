/*
 * Looks up the won entry of the current mission in mission_stats.
 */
#include "content/mansion/mansion_story.hpp"

#include "core/globals.hpp"
#include "core/progress_tables.hpp"

bool mansion::story_told() { return core::entry(g::mission_stats, g::current_mission, core::won) > 0; }
