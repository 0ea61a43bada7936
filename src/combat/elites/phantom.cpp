// The phantom elite: unseen but for an afterimage of itself every half second (see elite_fantom.cpp).
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"

namespace {

void create(monster& m)
{
    m.fantom_step = 0, m.fantom_reveal = 30;
    auto* c = rt::create<elite_fantom_control>(m.x, m.y, m.monster_effects_layer);
    c->target = &m;
}

void step(monster& m)
{
    if (++m.fantom_step < m.fantom_reveal) return;
    m.fantom_step = 0;
    auto* a = rt::create<elite_fantom>(m.x, m.y, m.layer());
    a->sprite = m.sprite, a->image = m.image, a->xscale = m.xscale, a->yscale = m.yscale;
}

} // namespace

const elite::rule phantom_rule{elite::phantom, &combat::combat_types::elite_phantom, -6, 4, 3, &create, &step};
