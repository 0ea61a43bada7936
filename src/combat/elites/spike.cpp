// The spike elite: its control grows spikes on the kind's own attacks (see elite_spikes.cpp); it glitters.
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"
#include "core/particle_systems.hpp"
#include "runtime/random.hpp"

namespace {

void create(monster& m)
{
    auto* c = rt::create<elite_spike_control>(m.x, m.y, m.monster_effects_layer);
    c->target = &m;
    c->on_user(elite_spike_control::apply_sprite_set_op);
    m.spike_control = c;
}

void step(monster& m)
{
    const rt::Box b = m.box();
    if (rt::one_in(4))
        rt::particles_burst(g::se_system1, rt::random_range(b.left + 2, b.right - 2),
                            rt::random_range(b.top + 2, b.bottom - 2), combat::types().elite_spike_particle, 1);
}

} // namespace

const elite::rule spike_rule{elite::spike, &combat::combat_types::elite_spike1, -3, 9, 5, &create, &step};
