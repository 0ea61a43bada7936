// The stink elite: leaves a stink on every spot it walks or attacks over.
#include "combat/combat_particles.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"
#include "combat/stink_operations.hpp"

#include <cmath>

namespace {

void step(monster& m)
{
    // Looked up by name once, on the first call; if the class is not found, the elite simply
    // leaves no trail.
    static const rt::Class stink_class = rt::Class::find("poop_stink");
    // The test for an existing stink uses the current spot, while the new one goes to the previous
    // spot rounded down to an even pixel: x 37 becomes 36.
    if ((m.state == monster::moving_state || m.state == monster::attacking) &&
        (m.x != m.xprevious || m.y != m.yprevious) && stink_class &&
        !rt::world().collision_point(stink_class, m.x, m.y))
        if (rt::Instance* puff = stink_class.create(2 * std::floor(m.xprevious / 2), 2 * std::floor(m.yprevious / 2),
                                                    m.monster_effects_layer))
            puff->on_user(combat::trail_puff_op);
}

} // namespace

const elite::rule stink_rule{elite::stink, &combat::combat_types::elite_bomb, 1, 11, 6, nullptr, &step};
