#include "beast_yard.hpp"

MK_CLASS(yard_hero, still_hero)

namespace yard {

void Yard::SetUp()
{
    StillYard::SetUp();
    // The whole yard is awake, wherever the view is.
    monster_activator& awake = *rt::first<monster_activator>();
    awake.follow = false;
    awake.x = 384, awake.y = 160;
    awake.xscale = 50, awake.yscale = 22;
    rt::view().x = 0, rt::view().y = 104;
    put_hero(64, ground);
}

} // namespace yard
