// The gunners' rows of the holy sword's ammunition: the hunter's mgun_bullets and the cowgirl's colt_bullets.
#include "heroes/cowgirl/cowgirl.hpp"
#include "heroes/hunter/hunter.hpp"
#include "world/holy_pickups.hpp"

namespace world {

// The result tells the caller whether to go on asking: false means neither class matched and `a`
// is unchanged.
bool gunner_ammunition(const player& hero, Ammunition& a)
{
    if (const auto* h = dynamic_cast<const hunter*>(&hero)) {
        a = {double(h->mgun_bullets), double(h->mgun_bullets_max), false, true};
        return true;
    }
    if (const auto* h = dynamic_cast<const cowgirl*>(&hero)) {
        a = {double(h->colt_bullets), double(h->colt_bullets_max), false, true};
        return true;
    }
    return false;
}

// The cast to int drops any fraction, so 7.9 is stored as 7. Nothing limits the value to the
// hero's maximum, which is left to the caller.
bool set_gunner_ammunition(player& hero, double value)
{
    if (auto* h = dynamic_cast<hunter*>(&hero)) {
        h->mgun_bullets = static_cast<int>(value);
        return true;
    }
    if (auto* h = dynamic_cast<cowgirl*>(&hero)) {
        h->colt_bullets = static_cast<int>(value);
        return true;
    }
    return false;
}

} // namespace world
