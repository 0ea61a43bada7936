// The holy sword's view of each hero's Retribution ammunition, asked of each family in turn.
#include "world/holy_pickups.hpp"

namespace world {

Ammunition ammunition(const player& hero)
{
    Ammunition a;
    if (gunner_ammunition(hero, a) || beast_ammunition(hero, a) || mage_ammunition(hero, a)) a.known = true;
    return a;
}

void set_ammunition(player& hero, double value)
{
    if (!set_gunner_ammunition(hero, value) && !set_beast_ammunition(hero, value)) set_mage_ammunition(hero, value);
}

} // namespace world
