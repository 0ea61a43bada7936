// The mages' rows of the holy sword's ammunition: the sorceress's thundercloud and the warlock's ghost_attacks.
#include "heroes/sorceress/sorceress.hpp"
#include "heroes/warlock/warlock.hpp"
#include "world/holy_pickups.hpp"

namespace world {

// Unlike the gunners' and beasts' rows, these set the third field to true. For a hero of another
// family `a` stays as it was.
bool mage_ammunition(const player& hero, Ammunition& a)
{
    if (const auto* h = dynamic_cast<const sorceress*>(&hero)) {
        a = {double(h->thundercloud), double(h->thundercloud_max), true, true};
        return true;
    }
    if (const auto* h = dynamic_cast<const warlock*>(&hero)) {
        a = {double(h->ghost_attacks), double(h->ghost_attacks_max), true, true};
        return true;
    }
    return false;
}

// Asked last by set_ammunition, which ignores the result, so a hero of no known family is passed
// over silently. Fractions are cut toward zero: 2.9 becomes 2.
bool set_mage_ammunition(player& hero, double value)
{
    if (auto* h = dynamic_cast<sorceress*>(&hero)) {
        h->thundercloud = static_cast<int>(value);
        return true;
    }
    if (auto* h = dynamic_cast<warlock*>(&hero)) {
        h->ghost_attacks = static_cast<int>(value);
        return true;
    }
    return false;
}

} // namespace world
