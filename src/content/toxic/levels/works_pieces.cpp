#include "content/toxic/levels/works_pieces.hpp"

#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "world/level_events.hpp"
#include "world/moving_pieces.hpp"

namespace toxic {

int crowd_in_bounds()
{
    return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot) +
           objects_in_area<monster_appear>(g::view_l, g::view_top, g::view_r, g::view_bot);
}

void shift_shutter(const rt::Ref<>& shutter, double dy, double speed)
{
    if (rt::Instance* w = shutter.get()) wall_moving_set(w, w->x, w->y + dy, 0, speed);
}

} // namespace toxic
