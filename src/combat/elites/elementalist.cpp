// The elementalist: each attack of its kind casts the next of the kind's elemental shots.
#include "combat/combat_particles.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"

namespace {

void create(monster& m)
{
    m.projectile_n = 0;
    m.elementalist_setup();
}

void step(monster& m)
{
    if (m.state == monster::attacking && m.state_counter == 1) m.elementalist_next();
}

} // namespace

const elite::rule elementalist_rule{
    elite::elementalist, &combat::combat_types::elite_shock_particle, -4, 19, 8, &create, &step};
