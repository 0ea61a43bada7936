/*
 * Adds monsters and spawn markers within the current view bounds, so an arena's count includes
 * spawns still to come.
 */
#include "content/toxic/levels/works_pieces.hpp"

#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "world/level_events.hpp"

namespace toxic {

int crowd_in_bounds()
{
    return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot) +
           objects_in_area<monster_appear>(g::view_l, g::view_top, g::view_r, g::view_bot);
}

} // namespace toxic
