// The beasts' rows of the holy sword's ammunition: the reptile's ult_fire and the werewolf's ult_bites.
#include "heroes/reptile/reptile.hpp"
#include "heroes/werewolf/werewolf.hpp"
#include "world/holy_pickups.hpp"

namespace world {

// Fills `a` and returns true for a hero of this family; otherwise leaves `a` alone, so that the
// caller can ask the next one.
bool beast_ammunition(const player& hero, Ammunition& a)
{
    if (const auto* h = dynamic_cast<const reptile*>(&hero)) {
        a = {double(h->ult_fire), double(h->ult_fire_max), false, true};
        return true;
    }
    if (const auto* h = dynamic_cast<const werewolf*>(&hero)) {
        a = {double(h->ult_bites), double(h->ult_bites_max), false, true};
        return true;
    }
    return false;
}

// Stores the value as given, without holding it to the maximum; the caller must keep it in range.
// The cast to double cuts off no fraction.
bool set_beast_ammunition(player& hero, double value)
{
    if (auto* h = dynamic_cast<reptile*>(&hero)) {
        h->ult_fire = static_cast<double>(value);
        return true;
    }
    if (auto* h = dynamic_cast<werewolf*>(&hero)) {
        h->ult_bites = static_cast<double>(value);
        return true;
    }
    return false;
}

} // namespace world
