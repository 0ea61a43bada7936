// The vampire lord: while it walks hurt, it bites an unarmoured monster it touches for one hit point of its own.
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"

namespace {

void create(monster& m) { m.heal_cd_max = 15, m.heal_cd = 15; }

void step(monster& m)
{
    if (m.heal_cd < m.heal_cd_max) m.heal_cd += 1;
    if (m.state != monster::moving_state || m.hp >= m.hp_max || m.heal_cd < m.heal_cd_max) return;
    monster* prey = nullptr;
    rt::each<monster>([&](monster& o) {
        if (!prey && &o != &m && m.overlaps(o) && !o.summoned && !o.hit && o.armor < 1) prey = &o;
    });
    if (!prey) return;
    prey->deliver(1, prey->status);
    m.heal_cd = 0;
    auto* heal = rt::create<monster_heal>(m.x, m.y, m.monster_effects_layer);
    heal->target = &m;
}

} // namespace

const elite::rule vampire_lord_rule{elite::vampire_lord, &combat::combat_types::elite_blood, 1, 22, 8, &create, &step};
